#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

#include <functional>
#include <string>

// The cold store's progress bar: a background, a back and a top picture around a loading bar
// that grows towards a target one percent a frame and then calls its end listener, leaving a
// burst of sparkles at the bar's tip. A sprite without a picture of its own; the pictures are
// sprite frames of the window's sheet, centred on the bar's position.
class MoveLoadingBar : public engine::Sprite {
public:
    static constexpr int PARTICLE_TAG = 100001;
    static constexpr const char* PARTICLE_FILE = "Particles/dange.plist";
    static constexpr const char* MOVE_KEY = "moveLoadingBar";
    // Percentage points a frame.
    static constexpr float STEP = 1.0f;

    // Frame names; an empty background, top or back is left out. Null when the bar frame is
    // missing or init fails.
    static MoveLoadingBar* create(const std::string& bar, const std::string& background, const std::string& top,
                                  const std::string& back);

    MoveLoadingBar() = default;
    using engine::Sprite::init;
    // The pictures named, the bar at 0 %; false without the bar's frame.
    bool init(const std::string& bar, const std::string& background, const std::string& top, const std::string& back);
    // Grows (or shrinks at once on the next frame) towards `target`, clamped to 0..100; the end
    // listener runs once when it is reached.
    void moveLoadingToPercent(float target);
    // Called once at the end of every move; replaces the earlier listener.
    void setEndListener(std::function<void()> listener) { endListener_ = std::move(listener); }
    // The sparkles at the bar's tip, on the bar's parent (tag PARTICLE_TAG, one at a time).
    void addParticle();
    float getCurrentPercent() const { return currentPercent_; }
    float getTargetPercent() const { return targetPercent_; }
    bool isMoving() const { return isScheduled(MOVE_KEY); }

    virtual engine::Sprite* getLoadingBarBg() const { return loadingBarBg_; }
    virtual void setLoadingBarBg(engine::Sprite* sprite) { loadingBarBg_ = sprite; }
    virtual engine::Sprite* getLoadingBarTop() const { return loadingBarTop_; }
    virtual void setLoadingBarTop(engine::Sprite* sprite) { loadingBarTop_ = sprite; }
    virtual engine::Sprite* getLoadingBarBack() const { return loadingBarBack_; }
    virtual void setLoadingBarBack(engine::Sprite* sprite) { loadingBarBack_ = sprite; }
    virtual engine::ui::LoadingBar* getLoadingBarMove() const { return loadingBarMove_; }
    virtual void setLoadingBarMove(engine::ui::LoadingBar* bar) { loadingBarMove_ = bar; }
    virtual engine::Sprite* getSpFace() const { return spFace_; }
    virtual void setSpFace(engine::Sprite* sprite) { spFace_ = sprite; }

private:
    // Per-frame growth.
    void moveLoadingBar();
    engine::Sprite* addFrameSprite(const std::string& frame, int zOrder);

    engine::Sprite* loadingBarBg_ = nullptr;
    engine::Sprite* loadingBarTop_ = nullptr;
    engine::Sprite* loadingBarBack_ = nullptr;
    engine::ui::LoadingBar* loadingBarMove_ = nullptr;
    engine::Sprite* spFace_ = nullptr;
    float currentPercent_ = 0.0f;
    float targetPercent_ = 0.0f;
    std::function<void()> endListener_;
};
