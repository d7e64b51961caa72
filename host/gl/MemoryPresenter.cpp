/*
 * Shows frames drawn off screen by GL in an SDL window through the window's own surface. The size
 * check in fitWindow makes the off-screen frame and replaces it after a resize; it runs on opening
 * and each time the frame is made current for drawing. After drawing, present turns the redrawn
 * rectangles into whole pixels, reads them back from GL and writes them, flipped, into the
 * surface. The surface last presented to is remembered, so that a new one gets the whole frame and
 * repaint can resend a known one.
 */
#include "host/gl/MemoryPresenter.h"

#include "engine/platform/Log.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace host {

std::unique_ptr<MemoryPresenter> MemoryPresenter::open(SDL_Window* window)
{
    // The window's own surface (shared memory on X11), not one SDL would show through a GL
    // renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto presenter = std::make_unique<MemoryPresenter>(window);
    // The constructor leaves frame_ null and the other methods use it unchecked, so the first
    // frame has to exist before the presenter is handed out.
    if (!presenter->fitWindow()) {
        return nullptr;
    }
    return presenter;
}

bool MemoryPresenter::drawsInMemory() const
{
    frame_->makeCurrent();
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    for (const std::string_view software : {"llvmpipe", "softpipe", "Software", "SwiftShader"}) {
        if (name.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool MemoryPresenter::fitWindow()
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // A headless view refuses sizes below one pixel, hence the lower bound.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (frame_ && width == width_ && height == height_) {
        return true;
    }
    // The new frame before the old one goes, so the shared context (and every texture) stays.
    engine::RefPtr<HeadlessGLView> frame(HeadlessGLView::create(width, height));
    // On failure the old frame and its recorded size stay as they were, so the next call sees the
    // mismatch and tries again.
    if (!frame) {
        engine::platform::warn("gl", "no off-screen frame for the window");
        return false;
    }
    frame_ = frame;
    width_ = width;
    height_ = height;
    return true;
}

void MemoryPresenter::makeCurrent()
{
    fitWindow();
    frame_->makeCurrent();
}

engine::Size MemoryPresenter::getSize() const
{
    return {float(width_), float(height_)};
}

void MemoryPresenter::present(const std::vector<engine::Rect>& rects)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        return;
    }
    std::vector<engine::Rect> wanted = rects;
    // Another surface holds none of the earlier frames, so the changed rectangles alone would
    // leave the rest of it unpainted.
    if (surface != shown_) {
        wanted = {engine::Rect{0, 0, float(width_), float(height_)}};
        shown_ = surface;
    }
    frame_->makeCurrent();
    const int width = std::min(width_, surface->w);
    const int height = std::min(height_, surface->h);
    std::vector<SDL_Rect> shown;
    for (const engine::Rect& rect : wanted) {
        // Edges round outward so that partly covered pixels are copied too: 10.4 to 20.2 becomes
        // 10 to 21. Clamping keeps both the read and the write inside the smaller of frame and
        // surface.
        const int x0 = std::clamp(int(std::floor(rect.getMinX())), 0, width);
        const int y0 = std::clamp(int(std::floor(rect.getMinY())), 0, height);
        const int x1 = std::clamp(int(std::ceil(rect.getMaxX())), 0, width);
        const int y1 = std::clamp(int(std::ceil(rect.getMaxY())), 0, height);
        if (x1 <= x0 || y1 <= y0) {
            continue;
        }
        copyToSurface(*surface, x0, y0, x1 - x0, y1 - y0);
        // SDL counts from the top: on a surface 600 high, GL rows 100 to 150 start at 450.
        shown.push_back({x0, surface->h - y1, x1 - x0, y1 - y0});
    }
    if (!shown.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, shown.data(), int(shown.size()));
    }
}

void MemoryPresenter::copyToSurface(SDL_Surface& surface, int x, int y, int width, int height)
{
    pixels_.resize(std::size_t(width) * std::size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) {
        return;
    }
    // GL's rows go up from the bottom, the surface's down from the top.
    auto* target = static_cast<std::uint8_t*>(surface.pixels);
    const int bytesPerPixel = surface.format->BytesPerPixel;
    for (int row = 0; row < height; ++row) {
        // With a surface 600 high and y 100, the first row read lands on surface row 499 and the
        // next on 498. The reversed order is why rows are converted one by one.
        const int surfaceRow = surface.h - 1 - (y + row);
        SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, pixels_.data() + std::size_t(row) * width * 4, width * 4,
                          surface.format->format, target + surfaceRow * surface.pitch + x * bytesPerPixel,
                          surface.pitch);
    }
    if (SDL_MUSTLOCK(&surface)) {
        SDL_UnlockSurface(&surface);
    }
}

void MemoryPresenter::repaint()
{
    if (shown_ && SDL_GetWindowSurface(window_) == shown_) {
        SDL_UpdateWindowSurface(window_);
    }
}

} // namespace host
