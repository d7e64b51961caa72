#include "game/platform/QorJni.h"

#include "engine/core/core.h"
#include "game/util/HostPixels.h"

#include <climits>
#include <cmath>

using engine::platform::HostMethodRegistry;
using engine::platform::HostValue;

namespace {

HostMethodRegistry& registry()
{
    return HostMethodRegistry::getInstance();
}

// Frame pixels per window design unit; 1 when the window has no extent.
float frameRatio(float framePixels, float windowUnits)
{
    return windowUnits > 0.0f ? framePixels / windowUnits : 1.0f;
}

// Building a std::string from a null pointer is undefined, so null is turned into empty text
// before it reaches the argument list.
std::string textOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace

void QorJni::callVoid(const char* method, const char* signature, const std::vector<HostValue>& args)
{
    // The registry's answer is dropped, so a caller cannot tell whether the host offered the
    // method.
    registry().call(HOST_ACTIVITY_CLASS, method, signature, args);
}

bool QorJni::callBool(const char* method, const char* signature)
{
    const std::optional<HostValue> answer = registry().call(HOST_ACTIVITY_CLASS, method, signature);
    // No answer counts as false, so a feature the host does not offer looks unavailable.
    if (!answer) {
        return false;
    }
    // A jboolean may come back as a number from a host that does not type its answers.
    if (const int* number = std::get_if<int>(&*answer)) {
        return *number != 0;
    }
    if (const long long* number = std::get_if<long long>(&*answer)) {
        return *number != 0;
    }
    return engine::platform::hostValueOr(answer, false);
}

void QorJni::scaleToFrame(float x, float y, float w, float h, int out[4])
{
    // Both sizes are read at each call, so a changed window takes effect at once. With a frame
    // 1280 wide and a window 640 wide the ratio is 2, and x 10, w 100 become 20 and 200.
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size frame = director.getFrameSize();
    const engine::Size window = director.getWinSize();
    const float ratioX = frameRatio(frame.width, window.width);
    const float ratioY = frameRatio(frame.height, window.height);
    out[0] = qor::toDevicePixels(double(x) * ratioX);
    out[1] = qor::toDevicePixels(double(y) * ratioY);
    out[2] = qor::toDevicePixels(double(w) * ratioX);
    out[3] = qor::toDevicePixels(double(h) * ratioY);
}

void QorJni::showBannerAD()
{
    callVoid("showBannerAD", "()V");
}

void QorJni::hideBannerAD()
{
    callVoid("hideBannerAD", "()V");
}

void QorJni::share()
{
    callVoid("share", "()V");
}

void QorJni::comment()
{
    callVoid("comment", "()V");
}

void QorJni::shareToEmail(const char* text)
{
    // The Java method is named differently from this one. Lookup goes by the string, so renaming
    // the C++ method is harmless while changing the string is not.
    callVoid("sendEmail", "(Ljava/lang/String;)V", {textOrEmpty(text)});
}

std::string QorJni::getCaptureImgPath()
{
    return engine::platform::hostValueOr(
        registry().call(HOST_ACTIVITY_CLASS, "getCaptureImgPath", "()Ljava/lang/String;"), std::string());
}

void QorJni::ShowUmEvent(const std::string& name)
{
    callVoid("censusEventTimes", "(Ljava/lang/String;)V", {name});
}

void QorJni::showPopAD()
{
    callVoid("showPopAD", "()V");
}

bool QorJni::IsNativeWithPop()
{
    return callBool("isNativeWithPop", "()Z");
}

void QorJni::showNativeWithRect(const engine::Rect& rect)
{
    int pixels[4];
    scaleToFrame(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, pixels);
    // Scaling is done here, so the pixel variant must not scale again.
    ShowNativeAdWithRect(pixels[0], pixels[1], pixels[2], pixels[3], 0);
}

void QorJni::ShowNativeAdWithRect(int x, int y, int w, int h, int flag)
{
    // The signature's five I's stand for five ints and have to match the argument list in number
    // and order.
    callVoid("showNativeAdWithRect", "(IIIII)V", {x, y, w, h, flag});
}

bool QorJni::HaveNativeAd()
{
    return callBool("isNativeLoaded", "()Z");
}

bool QorJni::IsContentPending()
{
    return callBool("isContentPending", "()Z");
}

void QorJni::ShowNativeAdForLoading()
{
    callVoid("showNativeAdForLoading", "()V");
}

void QorJni::HideNativeAd()
{
    callVoid("hideNativeAd", "()V");
}

void QorJni::ExitAD()
{
    callVoid("ExitAD", "()V");
}

void QorJni::FlushCapturePicture(const char* path)
{
    callVoid("flushCameraEnviroment", "(Ljava/lang/String;)V", {textOrEmpty(path)});
}

bool QorJni::CanShowOptAD()
{
    return callBool("canShowOptAD", "()Z");
}

void QorJni::showOptAD(int x, int y, int w, int h)
{
    int pixels[4];
    // The design units arrive as whole numbers and become floats only for the scaling; the host
    // receives whole pixels again.
    scaleToFrame(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), pixels);
    callVoid("showOptAD", "(IIII)V", {pixels[0], pixels[1], pixels[2], pixels[3]});
}

void QorJni::hideOptAD()
{
    callVoid("hideOptAD", "()V");
}

void QorJni::showParentsMail()
{
    callVoid("showParentsMail", "()V");
}

void QorJni::showOnLoadAd()
{
    callVoid("showOnLoadAds", "()V");
}

bool QorJni::CheckPopAdShow()
{
    // The budget starts at 30, so the first call answers true and sets it to 0; the next call
    // finds 0 >= 30 false. The status keeps the latest result for getPopAdShowStatus().
    m_popAdShowStatus = m_popAdBudget >= POP_AD_BUDGET_FULL;
    if (m_popAdShowStatus) {
        m_popAdBudget = 0.0f;
    }
    return m_popAdShowStatus;
}

void QorJni::ResetPopAdLimit()
{
    // This empties the budget rather than filling it, so CheckPopAdShow() answers false
    // afterwards, even if it was never called before.
    m_popAdShowStatus = false;
    m_popAdBudget = 0.0f;
}
