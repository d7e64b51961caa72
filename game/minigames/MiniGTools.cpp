#include "game/minigames/MiniGTools.h"

#include "engine/scene/scene.h"

#include <new>

namespace {

bool answer(const std::function<bool()>& query)
{
    return query ? query() : false;
}

void call(const std::function<void()>& hook)
{
    if (hook) {
        hook();
    }
}

} // namespace

MiniGTools* MiniGTools::getInstance()
{
    // Never destroyed: mini-game code may reach the toolkit until the process ends.
    static MiniGTools* instance = new (std::nothrow) MiniGTools();
    return instance;
}

bool MiniGTools::isSoundEnabled() const
{
    return answer(soundEnabledCallback);
}
bool MiniGTools::isNativeAdLoaded() const
{
    return answer(nativeAdLoadedCallback);
}
bool MiniGTools::isPopAdLoaded() const
{
    return answer(popAdLoadedCallback);
}
bool MiniGTools::isRejectPopAndNative() const
{
    return answer(rejectPopAndNativeCallback);
}
bool MiniGTools::isShowRandomPopAvailable() const
{
    return answer(randomPopAvailableCallback);
}

void MiniGTools::showNativeAd(engine::Node* node)
{
    if (showNativeAdCallback) {
        showNativeAdCallback(toWorldRect(node));
    }
}

void MiniGTools::hideNativeAd()
{
    call(hideNativeAdCallback);
}
void MiniGTools::showLoadingNativeAd()
{
    call(showLoadingNativeAdCallback);
}
void MiniGTools::showPop1()
{
    call(showPop1Callback);
}
void MiniGTools::showPop2()
{
    call(showPop2Callback);
}
void MiniGTools::showNormalPopAd()
{
    call(showNormalPopAdCallback);
}
void MiniGTools::hidePopAd()
{
    call(hidePopAdCallback);
}
void MiniGTools::showBannerAd()
{
    call(showBannerCallback);
}
void MiniGTools::hideBannerAd()
{
    call(hideBannerCallback);
}

void MiniGTools::showPop2AndConfirm()
{
    call(showPop2Callback);
    call(pop2ConfirmCallback);
}

engine::Rect MiniGTools::toWorldRect(engine::Node* node)
{
    if (node == nullptr) {
        return {};
    }
    engine::Rect box = node->getBoundingBox();
    if (engine::Node* parent = node->getParent()) {
        box.origin = parent->convertToWorldSpace(box.origin);
    }
    return box;
}

void MiniGTools::SetResultCallback(std::function<void(int result)> callback)
{
    resultCallback = std::move(callback);
}

void MiniGTools::deliverResult(int result)
{
    // Taken out first: the callback may start the next trip and install a new one.
    std::function<void(int)> callback = std::move(resultCallback);
    resultCallback = nullptr;
    if (callback) {
        callback(result);
    }
}
