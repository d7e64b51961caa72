#pragma once

#include "engine/base/base.h"

#include <functional>

namespace engine {
class Node;
}

// The mini-games' toolkit and their only door to the rest of the game: sound on/off, native and
// pop-up ads and the result of a trip reach them through callbacks that the scene sequence
// installs at start-up. Every operation whose callback is missing does nothing and answers false.
class MiniGTools {
public:
    // The one instance, made on first use and never destroyed.
    static MiniGTools* getInstance();

    std::function<bool()> soundEnabledCallback;
    std::function<bool()> nativeAdLoadedCallback;
    // The rectangle in world design units.
    std::function<void(const engine::Rect&)> showNativeAdCallback;
    std::function<void()> hideNativeAdCallback;
    std::function<void()> showLoadingNativeAdCallback;
    std::function<bool()> popAdLoadedCallback;
    std::function<void()> showPop1Callback;
    std::function<void()> showPop2Callback;
    std::function<void()> pop2ConfirmCallback;
    std::function<void()> showNormalPopAdCallback;
    std::function<void()> hidePopAdCallback;
    std::function<void()> showBannerCallback;
    std::function<void()> hideBannerCallback;
    std::function<bool()> rejectPopAndNativeCallback;
    std::function<bool()> randomPopAvailableCallback;
    // For the current trip only (SetResultCallback).
    std::function<void(int result)> resultCallback;

    bool isSoundEnabled() const;
    bool isNativeAdLoaded() const;
    bool isPopAdLoaded() const;
    bool isRejectPopAndNative() const;
    bool isShowRandomPopAvailable() const;
    // The node's bounding box with its origin in world coordinates.
    void showNativeAd(engine::Node* node);
    void hideNativeAd();
    void showLoadingNativeAd();
    void showPop1();
    void showPop2();
    void showPop2AndConfirm();
    void showNormalPopAd();
    void hidePopAd();
    void showBannerAd();
    void hideBannerAd();

    // The node's bounding box with its origin converted to world coordinates through its parent.
    static engine::Rect toWorldRect(engine::Node* node);

    // Replaces any earlier result callback.
    void SetResultCallback(std::function<void(int result)> callback);
    // Calls the result callback once and forgets it.
    void deliverResult(int result);

private:
    MiniGTools() = default;
};
