// Test processes keep no Mesa shader cache (unless the environment asks for one): its writer is a
// thread that Mesa ends in an exit handler, while the leak checker is stopping every thread, and
// tests should leave nothing in the home folder's cache.
#include <cstdlib>

namespace {

struct NoShaderCacheThread {
    NoShaderCacheThread() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 0); }
};

const NoShaderCacheThread noShaderCacheThread;

} // namespace
