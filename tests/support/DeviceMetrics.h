#pragma once

#include "engine/core/core.h"
#include "game/util/DesignMetrics.h"

namespace game_test {

// A view without GL: the frame size of a device and the design canvas of the game on it.
class DeviceView : public engine::GLView {
public:
    static DeviceView* create(engine::Size framePixels, engine::Size canvas)
    {
        DeviceView* view = engine::createAutoreleased<DeviceView>();
        view->setFrameSize(framePixels);
        view->setDesignResolutionSize(canvas.width, canvas.height, engine::ResolutionPolicy::SHOW_ALL);
        return view;
    }
    bool init() { return true; }
};

// The six design globals and the director's view of a 1080 x 1920 phone for one test; both are
// put back afterwards.
class PhoneMetrics {
public:
    static constexpr float CANVAS_H = 1920.0f / 1080.0f * 640.0f; // 1137.78

    PhoneMetrics() : saved_{DZ_DEFAULT_W, DZ_DEFAULT_H, DZ_SCALE_W, DZ_SCALE_H, GAME_DESTINY_X, GAME_DESTINY_Y}
    {
        DZ_DEFAULT_W = 640.0f;
        DZ_DEFAULT_H = CANVAS_H;
        DZ_SCALE_W = 1.0f;
        DZ_SCALE_H = CANVAS_H / 960.0f;
        GAME_DESTINY_X = 1080.0f / 640.0f;
        GAME_DESTINY_Y = 1920.0f / CANVAS_H;
        engine::Director::getInstance().setOpenGLView(DeviceView::create({1080, 1920}, {640, CANVAS_H}));
    }
    ~PhoneMetrics()
    {
        engine::Director::getInstance().setOpenGLView(nullptr);
        // The view was autoreleased, and no frame ran to drain it.
        engine::AutoreleasePool::instance().drain();
        DZ_DEFAULT_W = saved_[0];
        DZ_DEFAULT_H = saved_[1];
        DZ_SCALE_W = saved_[2];
        DZ_SCALE_H = saved_[3];
        GAME_DESTINY_X = saved_[4];
        GAME_DESTINY_Y = saved_[5];
    }
    PhoneMetrics(const PhoneMetrics&) = delete;
    PhoneMetrics& operator=(const PhoneMetrics&) = delete;

private:
    float saved_[6];
};

} // namespace game_test
