#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "host/gl/HeadlessGLView.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;
struct SDL_Surface;

namespace host {

// Frames drawn by GL off screen, shown in a window that has no GL context: what a frame redrew
// is read back and put on the window's surface (shared memory on X11). Where GL itself draws in
// memory (a software rasteriser), this copies only what changed, where a GL window would send
// every pixel of every frame to the display server. The off-screen frame is a headless view's,
// at the window's pixel size.
class MemoryPresenter {
public:
    // nullptr (logged) when no off-screen GL ES 2.0 context can be made.
    static std::unique_ptr<MemoryPresenter> open(SDL_Window* window);
    explicit MemoryPresenter(SDL_Window* window) : window_(window) {}
    // Whether the off-screen context draws in memory: anything else is better shown by a GL window.
    bool drawsInMemory() const;
    // Binds the off-screen frame, made again first when the window's size changed.
    void makeCurrent();
    engine::Size getSize() const;
    // Puts these rectangles of the frame (pixels, origin bottom left) on the window; the whole
    // frame when the window's surface is new.
    void present(const std::vector<engine::Rect>& rects);
    // Shows the whole surface again (the window was uncovered).
    void repaint();

private:
    bool fitWindow();
    void copyToSurface(SDL_Surface& surface, int x, int y, int width, int height);

    SDL_Window* window_;
    engine::RefPtr<HeadlessGLView> frame_;
    int width_ = 0, height_ = 0;
    SDL_Surface* shown_ = nullptr; // the surface last presented to
    std::vector<std::uint8_t> pixels_;
};

} // namespace host
