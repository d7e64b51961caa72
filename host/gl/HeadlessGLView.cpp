#include "host/gl/HeadlessGLView.h"

#include "engine/platform/Log.h"
#include "engine/render/detail/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <cstring>

namespace host {

namespace {

bool hasExtension(const char* extensions, const char* name)
{
    if (!extensions) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* p = std::strstr(extensions, name); p; p = std::strstr(p + length, name)) {
        const bool startOk = p == extensions || p[-1] == ' ';
        const bool endOk = p[length] == ' ' || p[length] == '\0';
        if (startOk && endOk) {
            return true;
        }
    }
    return false;
}

// One EGL context serves every headless view of the process, so textures cached while one
// view lived stay valid for the next; it goes when the last view goes. The display stays
// initialised for the life of the process: terminating it unloads Mesa's driver, whose one-time
// allocations would then count as leaks, and a later view would pay for loading it again.
struct SharedContext {
    EGLDisplay display = EGL_NO_DISPLAY;
    bool surfaceless = false;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE; // a 1x1 pbuffer where surfaceless contexts are missing
    int users = 0;

    bool open();
    void close();
    bool makeCurrent() const { return eglMakeCurrent(display, surface, surface, context) == EGL_TRUE; }
};

SharedContext shared;

EGLDisplay openDisplay(bool& surfaceless)
{
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            // The default display is a null pointer here: EGL_DEFAULT_DISPLAY is an integer where the
            // native display type is one (emscripten's EGL), and this parameter is a pointer.
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
                surfaceless = true;
                return display;
            }
        }
    }
    surfaceless = false;
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
        return display;
    }
    return EGL_NO_DISPLAY;
}

bool SharedContext::open()
{
    // Initialised again each time: another user of EGL (SDL's offscreen windows) may have
    // terminated the same display meanwhile.
    display = openDisplay(surfaceless);
    if (display == EGL_NO_DISPLAY) {
        engine::platform::warn("gl", "no EGL display (surfaceless or default)");
        return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        engine::platform::warn("gl", "no EGL config for GL ES 2.0");
        close();
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        engine::platform::warn("gl", "cannot create a GL ES 2.0 context");
        close();
        return false;
    }
    const bool noSurfaceNeeded =
        surfaceless || hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    if (!noSurfaceNeeded) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    }
    if (!makeCurrent()) {
        engine::platform::warn("gl", "cannot make the headless GL context current");
        close();
        return false;
    }
    engine::render::notifyGLContextCreated();
    return true;
}

void SharedContext::close()
{
    if (display == EGL_NO_DISPLAY) {
        return;
    }
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) {
        eglDestroySurface(display, surface);
        surface = EGL_NO_SURFACE;
    }
    if (context != EGL_NO_CONTEXT) {
        eglDestroyContext(display, context);
        context = EGL_NO_CONTEXT;
        engine::render::notifyGLContextDestroyed();
    }
}

} // namespace

HeadlessGLView::HeadlessGLView() = default;

HeadlessGLView* HeadlessGLView::create(int width, int height)
{
    auto* view = new HeadlessGLView();
    if (!view->init(width, height)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool HeadlessGLView::init(int width, int height)
{
    if (width <= 0 || height <= 0) {
        engine::platform::warn("gl", "a headless view needs a positive frame size");
        return false;
    }
    if (shared.users == 0 && !shared.open()) {
        return false;
    }
    ++shared.users;
    usesContext_ = true;
    shared.makeCurrent();
    if (!frame_.create(width, height)) {
        return false;
    }
    setFrameSize({float(width), float(height)});
    setDesignResolutionSize(float(width), float(height), engine::ResolutionPolicy::SHOW_ALL);
    return true;
}

HeadlessGLView::~HeadlessGLView()
{
    if (!usesContext_) {
        return;
    }
    shared.makeCurrent();
    frame_ = FrameTarget();
    if (--shared.users == 0) {
        shared.close();
    }
}

void HeadlessGLView::makeCurrent()
{
    if (usesContext_) {
        shared.makeCurrent();
        frame_.bind();
    }
}

void HeadlessGLView::swapBuffers()
{
    // Nothing to present: the frame stays in the frame buffer until the next one is drawn. The
    // frame still ends for the driver: the software driver otherwise keeps queueing frames, and
    // their memory, without end (a flush alone does not stop it; finishing costs nothing here).
    if (usesContext_) {
        glFinish();
    }
}

bool HeadlessGLView::isOpenGLReady() const
{
    return usesContext_ && frame_.getFramebuffer() != 0;
}

engine::render::Image HeadlessGLView::readPixels()
{
    makeCurrent();
    return frame_.readPixels();
}

bool HeadlessGLView::saveScreenshot(const std::string& path)
{
    makeCurrent();
    return frame_.saveScreenshot(path);
}

} // namespace host
