#pragma once

#include "engine/base/base.h"
#include "game/minigames/MusicEffect.h"

#include <functional>
#include <string>

namespace qor {
class GameContext;
}
namespace engine {
class Node;
namespace ui {
class Widget;
}
} // namespace engine

// The mini-games' toolkit and their only door to the rest of the game: sound on/off, native and
// pop-up ads and the result of a trip reach them through callbacks that the scene sequence
// installs at start-up. Every operation whose callback is missing does nothing and answers false.
//
// It also keeps the visit: the cake game enters the area once (beginVisit) and leaves it once
// (returnGameMainScene), however many taps, keys or fingers ask for it.
class MiniGTools {
public:
    // The running game's instance, made on first use and destroyed with the game.
    static MiniGTools* getInstance();
    ~MiniGTools();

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
    // Silences the cake game's looping work sound when a visit begins: the station stays behind,
    // but the child has left it.
    std::function<void()> visitBeginCallback;
    // Puts the cake game's music back when a visit ends (after the result callback, which may
    // start music of its own).
    std::function<void()> restoreMusicCallback;
    // Told when a visit begins ("push", game -1, result -1) and ends ("pop", the last game
    // started during the visit or -1, the result); the host traces it.
    std::function<void(const std::string& op, int game, int result)> visitObserver;

    // ----- sound (silent while sound is off) -----
    // The engine's handle of the effect, or 0 when nothing plays.
    int playEffect(EFFECT_MUSIC id, bool loop = false);
    // Handle 0 is "no sound" and is never stopped.
    void stopEffect(int soundId);
    void playBgMusic(EFFECT_MUSIC id, bool loop = true);
    void stopBgMusic(bool releaseData = false);
    void stopAllSound();
    void preloadAllEffect();
    void unloadAllEffect();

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
    // Pop-up 1 now and pop-up 2 `delay` seconds later (when pop-up 1 is installed).
    void showPopAd(float delay);

    // The node's bounding box with its origin converted to world coordinates through its parent.
    static engine::Rect toWorldRect(engine::Node* node);
    // The node's position in world coordinates; the origin for null.
    static engine::Vec2 toWorldPoint(const engine::Node* node);
    // "m:ss", minutes within the hour.
    static std::string intToTime(int seconds);
    // Frame animation `name` from the frames prefix01.png ... (as GTools).
    static bool addAnimation(const std::string& prefix, const std::string& name, int count);
    static void removeAnimation(const std::string& name);
    // Disables the widget now and enables it again 0.5 s later; the delay runs on the widget, so
    // it ends with the widget.
    static void delayEnableWidget(engine::ui::Widget* widget);

    // Replaces any earlier result callback.
    void SetResultCallback(std::function<void(int result)> callback);
    // Calls the result callback once and forgets it.
    void deliverResult(int result);

    // ----- the visit -----
    // False (and nothing happens) while a visit is already open; the caller then pushes the
    // area's scene.
    bool beginVisit();
    // True from beginVisit until the visit is left (or its scene has gone from the stack).
    bool isVisiting() const;
    // A game (index into the game table) was started during this visit.
    void noteGameStarted(int game) { lastGame_ = game; }
    // Leaves the area: stops the area's sounds, pops its scene, reports the result, puts the
    // cake game's music back and releases the area's caches once its scene is gone. Only the
    // first call of a visit does anything.
    void returnGameMainScene(int result);

private:
    friend class qor::GameContext;
    MiniGTools() = default;
    void releaseCaches();

    bool visiting_ = false;
    // Scenes on the stack below the area's scene.
    std::size_t scenesBelowVisit_ = 0;
    int lastGame_ = -1;
};
