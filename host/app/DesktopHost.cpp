#include "host/app/DesktopHost.h"

#include "engine/platform/platform.h"
#include "game/platform/QorJni.h"
#include "game/shell/ParentsGate.h"

#include <vector>

namespace host {

namespace {

using engine::platform::HostMethodRegistry;
using engine::platform::HostValue;
using Args = std::vector<HostValue>;

struct MethodName {
    const char* name;
    const char* signature;
};

// The bridge table: every static method of the host activity the game calls.
constexpr MethodName METHODS[] = {
    {"showBannerAD", "()V"},
    {"hideBannerAD", "()V"},
    {"share", "()V"},
    {"comment", "()V"},
    {"sendEmail", "(Ljava/lang/String;)V"},
    {"getCaptureImgPath", "()Ljava/lang/String;"},
    {"censusEventTimes", "(Ljava/lang/String;)V"},
    {"showPopAD", "()V"},
    {"isNativeWithPop", "()Z"},
    {"showNativeAdWithRect", "(IIIII)V"},
    {"isNativeLoaded", "()Z"},
    {"isContentPending", "()Z"},
    {"showNativeAdForLoading", "()V"},
    {"hideNativeAd", "()V"},
    {"ExitAD", "()V"},
    {"flushCameraEnviroment", "(Ljava/lang/String;)V"},
    {"canShowOptAD", "()Z"},
    {"showOptAD", "(IIII)V"},
    {"hideOptAD", "()V"},
    {"showParentsMail", "()V"},
    {"showOnLoadAds", "()V"},
};

// Reads an integer argument of either width; a missing index or another type gives -1 instead of
// throwing.
int intArg(const Args& args, std::size_t index)
{
    if (index >= args.size()) {
        return -1;
    }
    if (const int* value = std::get_if<int>(&args[index])) {
        return *value;
    }
    if (const long long* value = std::get_if<long long>(&args[index])) {
        return static_cast<int>(*value);
    }
    return -1;
}

} // namespace

DesktopHost::DesktopHost(HostAnswers answers, CapturePaths capturePaths, MailComposer mail)
    : answers_(std::move(answers)), capturePaths_(std::move(capturePaths)), mail_(std::move(mail))
{
    exitConfirmation_.setAcceptHandler([this] {
        engine::platform::log("host", "leaving from the title");
        if (quit_) {
            quit_();
        }
    });
}

DesktopHost::~DesktopHost()
{
    // Without install there is nothing of this object in the registry to remove.
    if (!installed_) {
        return;
    }
    HostMethodRegistry& registry = HostMethodRegistry::getInstance();
    for (const MethodName& method : METHODS) {
        registry.unregisterMethod(activityClass(), method.name, method.signature);
    }
}

const char* DesktopHost::activityClass()
{
    return QorJni::HOST_ACTIVITY_CLASS;
}

void DesktopHost::install()
{
    HostMethodRegistry& registry = HostMethodRegistry::getInstance();
    for (const MethodName& method : METHODS) {
        const std::string name = method.name;
        HostMethodRegistry::Method body;
        if (name == "getCaptureImgPath") {
            body = [this](const Args&) -> HostValue {
                if (std::optional<std::string> given = answers_.overriddenText("getCaptureImgPath")) {
                    return *given;
                }
                return capturePaths_.nextPath();
            };
        } else if (HostAnswers::kindOf(name)) {
            body = [this, name](const Args&) { return answers_.answer(name).value_or(HostValue{}); };
        } else if (name == "showNativeAdWithRect") {
            body = [this](const Args& args) {
                if (answers_.answerBool("isNativeLoaded")) {
                    nativeAd_.showAtPixels(intArg(args, 0), intArg(args, 1), intArg(args, 2), intArg(args, 3));
                }
                return HostValue{};
            };
        } else if (name == "showNativeAdForLoading") {
            body = [this](const Args&) {
                if (answers_.answerBool("isNativeLoaded")) {
                    nativeAd_.showForLoading();
                }
                return HostValue{};
            };
        } else if (name == "hideNativeAd") {
            body = [this](const Args&) {
                nativeAd_.hide();
                return HostValue{};
            };
        } else if (name == "sendEmail") {
            body = [this](const Args& args) {
                const std::string* path = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
                mail_.compose(path != nullptr ? *path : std::string());
                return HostValue{};
            };
        } else if (name == "showParentsMail") {
            // A phone app shows its parents' page; here the game's own door, which the browser
            // host opens the same way.
            body = [](const Args&) {
                ParentsGate::open();
                return HostValue{};
            };
        } else if (name == "ExitAD") {
            body = [this](const Args&) {
                onExitAD();
                return HostValue{};
            };
        } else {
            // Banners, pop-ups, sharing, rating and analytics have no desktop counterpart:
            // the trace shows that the game asked.
            body = [](const Args&) { return HostValue{}; };
        }
        registry.registerMethod(activityClass(), method.name, method.signature, std::move(body));
    }
    installed_ = true;
}

void DesktopHost::onExitAD()
{
    // A phone shows its exit dialogue over the title; here the host asks with its own card, and a
    // second back key closes it again. Elsewhere (a mini-game closing its pop-up) the call only
    // closes an ad, which the desktop has none of.
    if (!titleShown_ || !titleShown_()) {
        // With no query set the title counts as not shown, and the call has no effect.
        return;
    }
    if (exitConfirmation_.isShown()) {
        engine::platform::log("host", "ExitAD again: staying");
        exitConfirmation_.hide();
        return;
    }
    engine::platform::log("host", "ExitAD on the title: asking to leave");
    exitConfirmation_.show();
}

void DesktopHost::afterFrame()
{
    nativeAd_.followRunningScene();
    mail_.reap();
}

} // namespace host
