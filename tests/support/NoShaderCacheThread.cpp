// Mesa's shader disk cache writes from a thread of its own that Mesa ends in an exit handler, while
// the program exits: the leak checker, stopping every thread at that moment, then now and then
// crashes ("Tracer caught signal 11") and fails a test that passed. Test processes keep no shader
// cache, so that thread never starts (unless the environment asks for a cache).
#include <cstdlib>

namespace {

struct NoShaderCacheThread {
    NoShaderCacheThread() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 0); }
};

const NoShaderCacheThread noShaderCacheThread;

} // namespace
