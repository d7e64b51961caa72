#pragma once

#include "engine/base/base.h"
#include "engine/platform/platform.h"
#include "game/util/Singleton.h"

#include <string>
#include <vector>

// The one door to the host app's Java part: static methods of the host activity, found by name
// and JNI signature at each call through the engine's host-method registry. A method the host does
// not offer is skipped; queries then answer false or "". Main thread only.
class QorJni : public qor::Singleton<QorJni, engine::Ref> {
public:
    static constexpr const char* HOST_ACTIVITY_CLASS = "com/cakeshop/app/AppActivity";
    // Seconds of budget a random pop-up needs.
    static constexpr float POP_AD_BUDGET_FULL = 30.0f;

    QorJni() = default;

    void showBannerAD();
    void hideBannerAD();
    void share();
    void comment();
    // Null sends the empty text.
    void shareToEmail(const char* text);
    // Where the host wants the captured picture; "" when it has no answer.
    std::string getCaptureImgPath();
    // An analytics event by name.
    void ShowUmEvent(const std::string& name);
    void showPopAD();
    bool IsNativeWithPop();
    // A design rectangle, scaled per axis by frame pixels over window design units.
    void showNativeWithRect(const engine::Rect& rect);
    // Device pixels, passed unchanged; -1 in a field leaves it to the host; the last is 0.
    void ShowNativeAdWithRect(int x, int y, int w, int h, int flag);
    bool HaveNativeAd();
    // True while the host is still fetching content the stations and mini-games need (a web page
    // fetches it after the title shows); their loading screens wait while it is.
    bool IsContentPending();
    void ShowNativeAdForLoading();
    void HideNativeAd();
    void ExitAD();
    // Makes the saved picture at path visible in the camera roll. Null sends the empty text.
    void FlushCapturePicture(const char* path);
    bool CanShowOptAD();
    // Design units, scaled as showNativeWithRect.
    void showOptAD(int x, int y, int w, int h);
    void hideOptAD();
    void showParentsMail();
    void showOnLoadAd();

    // Always false: this is the Android build.
    bool isIOS() const { return false; }

    // The pop-up limiter: true (and the budget spent) when the budget is full. The budget is
    // not refilled during a run.
    bool CheckPopAdShow();
    bool getPopAdShowStatus() const { return m_popAdShowStatus; }
    void ResetPopAdLimit();

private:
    void callVoid(const char* method, const char* signature, const std::vector<engine::platform::HostValue>& args = {});
    bool callBool(const char* method, const char* signature);
    // Design units to frame pixels, per axis, truncated.
    static void scaleToFrame(float x, float y, float w, float h, int out[4]);

    bool m_popAdShowStatus = false;
    float m_popAdBudget = POP_AD_BUDGET_FULL;
};
