# The browser's GL ES 2.0 (WebGL 1) and EGL come with emscripten: empty targets under the names the
# desktop build's pkg-config gives, so the engine's and hosts' link lines stay as they are.
add_library(PkgConfig::EGL INTERFACE IMPORTED)
add_library(PkgConfig::GLES2 INTERFACE IMPORTED)
target_link_options(PkgConfig::EGL INTERFACE -lEGL)
target_link_options(PkgConfig::GLES2 INTERFACE -lGL)

# The engine catches what a callback throws (the scheduler, the host-method registry): the web
# build keeps C++ exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(CAKESHOP_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where host/web/build-deps installed the wasm libraries")
