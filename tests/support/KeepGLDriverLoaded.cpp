// Mesa's software rasteriser keeps a few small allocations for the life of its libraries, which
// are unloaded before the leak checker runs: the checker then reports them as leaks of unknown
// code. Holding the libraries open for the whole test process keeps those allocations reachable.
#include <dlfcn.h>
#include <initializer_list>

namespace {

struct KeepGLDriverLoaded {
    KeepGLDriverLoaded()
    {
        for (const char* library :
             {"libLLVM-15.so.1", "libLLVM-14.so.1", "libgallium_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
              "libEGL_mesa.so.0", "libglapi.so.0"}) {
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
    }
};

const KeepGLDriverLoaded keepGLDriverLoaded;

} // namespace
