#include "game/minigames/MiniGTools.h"

#include "engine/armature/armature.h"
#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/util/GTools.h"
#include "game/util/GameContext.h"

namespace {

constexpr const char* LOG_TAG = "MiniGTools";
constexpr const char* POP_AD_SCHEDULE = "SCHEDULE_CLEAR";
constexpr const char* CACHE_CLEAR_SCHEDULE = "schedule_clear";
constexpr float CACHE_CLEAR_DELAY = 0.02f;
constexpr float WIDGET_ENABLE_DELAY = 0.5f;
// Sheets and armature files that releaseCaches drops after a visit. A scene that needs one again
// must load it itself, as the fishing scene's constructor does.
constexpr const char* AREA_SPRITE_SHEETS[] = {"Minigames/FindCat/FindCatAni.plist", "Minigames/Fishing/Fishing.plist",
                                              "Minigames/HitMouse/hitmouse.plist"};
constexpr const char* AREA_ARMATURE_FILES[] = {"Minigames/FindCat/FindCatAni.json",
                                               "Minigames/HitMouse/HitMouseAni.json"};

engine::audio::AudioEngine& audio()
{
    return engine::audio::AudioEngine::getInstance();
}

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

// A missing callback counts as no, so sound stays off until the host installs
// soundEnabledCallback.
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
    return qor::GameContext::current().instance<MiniGTools>();
}

MiniGTools::~MiniGTools()
{
    // The pop-up's and the caches' timers would call back into a toolkit that is gone.
    scheduler().unscheduleAllForTarget(this);
}

// Returns 0 when the id is unknown or sound is off. stopEffect ignores 0, so callers can hand the
// result back without testing it.
int MiniGTools::playEffect(EFFECT_MUSIC id, bool loop)
{
    const MusicEffect* sound = findMusicEffect(id);
    if (sound == nullptr || !isSoundEnabled()) {
        return 0;
    }
    const auto handle = static_cast<int>(audio().playEffect(sound->oggPath, loop, 1.0f, 0.0f, 1.0f));
    engine::platform::logf(LOG_TAG, "GTools::playEffect SoundId=%d  , key=%d", handle, static_cast<int>(id));
    return handle;
}

void MiniGTools::stopEffect(int soundId)
{
    if (soundId > 0) {
        audio().stopEffect(static_cast<unsigned>(soundId));
    }
}

// With sound off this returns before the stop, so a track already playing is left alone.
void MiniGTools::playBgMusic(EFFECT_MUSIC id, bool loop)
{
    const MusicEffect* sound = findMusicEffect(id);
    if (sound == nullptr || !isSoundEnabled()) {
        return;
    }
    audio().stopBackgroundMusic(false);
    audio().playBackgroundMusic(sound->oggPath, loop);
}

void MiniGTools::stopBgMusic(bool releaseData)
{
    audio().stopBackgroundMusic(releaseData);
}

void MiniGTools::stopAllSound()
{
    audio().stopAllEffects();
    audio().stopBackgroundMusic(false);
}

void MiniGTools::preloadAllEffect()
{
    // Every id below EFFECT_MUSIC_COUNT needs an entry that findMusicEffect can return, because
    // the result is used directly.
    for (int id = 0; id < EFFECT_MUSIC_COUNT; ++id) {
        const MusicEffect* sound = findMusicEffect(id);
        if (sound->isBackground) {
            audio().preloadBackgroundMusic(sound->oggPath);
        } else {
            audio().preloadEffect(sound->oggPath);
        }
    }
}

// Background tracks are passed over, although preloadAllEffect loads them too.
void MiniGTools::unloadAllEffect()
{
    for (int id = 0; id < EFFECT_MUSIC_COUNT; ++id) {
        const MusicEffect* sound = findMusicEffect(id);
        if (!sound->isBackground) {
            audio().unloadEffect(sound->oggPath);
        }
    }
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

// Shows the first ad now and the second once, after the delay in seconds. Without a callback for
// the first, the second is not scheduled either.
void MiniGTools::showPopAd(float delay)
{
    if (!showPop1Callback) {
        return;
    }
    showPop1Callback();
    scheduler().schedule([this](float) { showPop2(); }, this, 0.0f, 0, delay, false, POP_AD_SCHEDULE);
}

// The box is in the parent's space, so the parent converts its origin; the size is kept as it is.
// A null node gives a default rectangle.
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

// A node's position is in its parent's space, so the parent does the conversion; a node without a
// parent returns its position unchanged. Null gives a default point, which covers a label the
// layout lacks.
engine::Vec2 MiniGTools::toWorldPoint(const engine::Node* node)
{
    if (node == nullptr) {
        return {};
    }
    const engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

std::string MiniGTools::intToTime(int seconds)
{
    return GTools::getInstance()->intToTime(seconds);
}

bool MiniGTools::addAnimation(const std::string& prefix, const std::string& name, int count)
{
    return GTools::getInstance()->addAnimation(prefix, name, count);
}

void MiniGTools::removeAnimation(const std::string& name)
{
    GTools::getInstance()->removeAnimation(name);
}

// Blocks repeated taps for half a second. The widget runs the action itself, so the plain pointer
// in the callback is still valid when it fires.
void MiniGTools::delayEnableWidget(engine::ui::Widget* widget)
{
    if (widget == nullptr) {
        return;
    }
    widget->setEnabled(false);
    widget->runAction(engine::Sequence::create({engine::DelayTime::create(WIDGET_ENABLE_DELAY),
                                                engine::CallFunc::create([widget] { widget->setEnabled(true); })}));
}

// Holds one callback, replacing an earlier one; deliverResult uses it up.
void MiniGTools::SetResultCallback(std::function<void(int result)> callback)
{
    resultCallback = std::move(callback);
}

void MiniGTools::deliverResult(int result)
{
    // Taken out first: the callback may start the next trip and install a new one.
    std::function<void(int)> callback = std::move(resultCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    resultCallback = nullptr;
    if (callback) {
        callback(result);
    }
}

// The flag alone is not enough: the area's scene must also still be on the stack. With 1 scene
// before the visit, a count of 2 means inside; back at 1 the visit is over even if the flag is
// still set.
bool MiniGTools::isVisiting() const
{
    return visiting_ && engine::Director::getInstance().getSceneCount() > scenesBelowVisit_;
}

bool MiniGTools::beginVisit()
{
    if (isVisiting()) {
        return false;
    }
    visiting_ = true;
    scenesBelowVisit_ = engine::Director::getInstance().getSceneCount();
    lastGame_ = -1;
    if (visitBeginCallback) {
        visitBeginCallback();
    }
    if (visitObserver) {
        visitObserver("push", -1, -1);
    }
    return true;
}

// Safe to call twice: clearing the flag first makes a second call return early, so only one scene
// is popped and one result delivered. The music comes back last, after stopAllSound and the result
// callback.
void MiniGTools::returnGameMainScene(int result)
{
    if (!isVisiting()) {
        engine::platform::logf(LOG_TAG, "returnGameMainScene(%d): the area is already left", result);
        return;
    }
    visiting_ = false;
    stopAllSound();
    hideBannerAd();
    // The game's mice still animate until its scene is gone, which takes a frame: release the
    // area's pictures and bones after that.
    scheduler().schedule([this](float) { releaseCaches(); }, this, 0.0f, 0, CACHE_CLEAR_DELAY, false,
                         CACHE_CLEAR_SCHEDULE);
    // Popped first, so that a callback that opens another scene is not the one popped.
    engine::Director::getInstance().popScene();
    if (visitObserver) {
        visitObserver("pop", lastGame_, result);
    }
    deliverResult(result);
    if (restoreMusicCallback) {
        restoreMusicCallback();
    }
}

// Textures go last: cached frames hold references to them, so they count as unused only once the
// frames and armature data are gone.
void MiniGTools::releaseCaches()
{
    engine::render::SpriteFrameCache& frames = engine::render::SpriteFrameCache::getInstance();
    for (const char* sheet : AREA_SPRITE_SHEETS) {
        frames.removeSpriteFramesFromFile(sheet);
    }
    engine::armature::ArmatureDataManager& bones = engine::armature::ArmatureDataManager::getInstance();
    for (const char* file : AREA_ARMATURE_FILES) {
        bones.removeArmatureFileInfo(file);
    }
    engine::render::TextureCache::getInstance().removeUnusedTextures();
}
