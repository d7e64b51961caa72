#pragma once

#include "game/shell/WindowBase.h"

// The first window of the process: a loading animation over a full bar, which hands over to the
// title scene on its first frame.
class LoadingWindow : public WindowBase {
public:
    static constexpr const char* LOADING_JSON = "Ani/loading.json";
    static constexpr const char* LOADING_ATLAS = "Ani/loading.atlas";
    static constexpr const char* BAR_NAME = "ProgressBar";
    static constexpr int LOADING_ANI_Z_ORDER = 5;
    // Percent added each frame.
    static constexpr float BAR_STEP = 0.8f;

    LoadingWindow() = default;
    bool init() override;
    engine::RenderTexture* getPictureRender() override { return nullptr; }

    // One frame of the bar; at 100 % the window asks for the title scene.
    virtual void growUpLoadingBar(float dt);

    engine::ui::LoadingBar* getProgressBar() const { return progressBar_; }
    engine::skeleton::SkeletonAnimation* getLoadingAni() const { return loadingAni_; }

protected:
    // Builds the layout of row 0 with the bar at startPercent.
    bool initUI(float startPercent);
    // The looping loading animation (its "sound" events play sounds).
    void initLoadingAni();
    // Adds BAR_STEP, capped at 100; true when the bar reads 100.
    bool stepBar();
    void scheduleBar();
    void stopBar();

    engine::ui::LoadingBar* progressBar_ = nullptr;
    engine::skeleton::SkeletonAnimation* loadingAni_ = nullptr;
};
