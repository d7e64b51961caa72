#pragma once

#include "game/shell/WindowBase.h"

// The first window of the process: a loading animation over a full bar, which hands over to the
// title scene on its first frame.
class LoadingWindow : public WindowBase {
public:
    static constexpr const char* LOADING_JSON = "Ani/loading.json";
    static constexpr const char* LOADING_ATLAS = "Ani/loading.atlas";
    static constexpr const char* BAR_NAME = "ProgressBar";
    static constexpr const char* BACKGROUND_NAME = "bg";
    static constexpr const char* BAR_SCHEDULE_KEY = "growUpLoadingBar";
    static constexpr int LOADING_ANI_Z_ORDER = 5;
    // Percent added each frame.
    static constexpr float BAR_STEP = 0.8f;
    static constexpr float FULL_PERCENT = 100.0f;

    LoadingWindow() = default;
    bool init() override;
    engine::RenderTexture* getPictureRender() override { return nullptr; }

    // Builds the shared loading layout (row 0) with a full bar.
    virtual void initUI();
    // The looping loading animation; its "sound" events play sounds.
    virtual void initSkAni();
    // One frame of the bar; at 100 % the window asks for the title scene.
    virtual void growUpLoadingBar(float dt);

    // 0..100. Kept by the window too, so a layout without a bar still moves on.
    float getPercent() const { return percent_; }
    engine::ui::LoadingBar* getProgressBar() const { return progressBar_; }
    engine::skeleton::SkeletonAnimation* getLoadingAni() const { return loadingAni_; }

protected:
    void initUIWithPercent(float percent);
    // Adds BAR_STEP, capped at 100; true once the bar reads 100 (the per-frame call is then stopped).
    bool stepBar();
    void scheduleBar();

    engine::ui::LoadingBar* progressBar_ = nullptr;
    engine::skeleton::SkeletonAnimation* loadingAni_ = nullptr;

private:
    void setPercent(float percent);

    float percent_ = 0.0f;
};
