#pragma once

#include "host/app/CapturePaths.h"
#include "host/app/ExitConfirmation.h"
#include "host/app/HostAnswers.h"
#include "host/app/MailComposer.h"
#include "host/app/NativeAdOverlay.h"

#include <functional>
#include <string>

namespace host {

// The desktop stand-in for the host app's activity: every static method of the Java bridge,
// registered in the engine's host-method registry under the activity class the game calls.
// Ads are never loaded unless --host says so; a native ad that is "loaded" is shown as a
// labelled frame; the capture path is a new file in the user's Pictures folder; the exit flow
// of the title asks with a tick and a cross, and the tick ends the program; sendEmail opens the
// system's mail composer; showParentsMail opens the game's parents' door. The runner writes every call to the trace.
class DesktopHost {
public:
    DesktopHost(HostAnswers answers, CapturePaths capturePaths, MailComposer mail = MailComposer(false));
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Registers every method; unregisters them again on destruction.
    void install();
    // What the tick of the exit question does (the runner's quit).
    void setQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
    // Whether the title window is what the player sees (ExitAD asks to leave only then).
    void setTitleShownQuery(std::function<bool()> titleShown) { titleShown_ = std::move(titleShown); }

    // Call after every frame: keeps the ad frame over the running scene, collects finished mail
    // composers.
    void afterFrame();

    const NativeAdOverlay& getNativeAd() const { return nativeAd_; }
    const ExitConfirmation& getExitConfirmation() const { return exitConfirmation_; }

    // The activity class the methods are registered under.
    static const char* activityClass();

private:
    void onExitAD();

    HostAnswers answers_;
    CapturePaths capturePaths_;
    MailComposer mail_;
    NativeAdOverlay nativeAd_;
    ExitConfirmation exitConfirmation_;
    std::function<void()> quit_;
    std::function<bool()> titleShown_;
    bool installed_ = false;
};

} // namespace host
