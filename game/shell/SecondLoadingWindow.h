#pragma once

#include "game/shell/LoadingWindow.h"

// Scene 1, between the title and the gate: the bar fills over 125 frames while the host may show
// a native ad in the upper area, then the route moves on once the host has all the content.
class SecondLoadingWindow : public LoadingWindow {
public:
    static constexpr const char* BAR_BG_NAME = "Image_LoadingBarBg";
    // Design units the bar background and the animation move down to make room for an ad.
    static constexpr float BAR_BG_AD_DROP = 300.0f;
    static constexpr float ANI_AD_DROP = 350.0f;
    // How often a full bar asks whether the content is there yet.
    static constexpr float CONTENT_POLL_SECONDS = 0.1f;
    static constexpr const char* CONTENT_WAIT_KEY = "waitForContent";

    SecondLoadingWindow();
    ~SecondLoadingWindow() override;

    // The shared layout with an empty bar.
    void initUI() override;
    // The loading animation; with a native ad loaded, the bar and animation make room for it.
    void initSkAni() override;
    void growUpLoadingBar(float dt) override;

private:
    void moveOnOnceContentIsHere();
};
