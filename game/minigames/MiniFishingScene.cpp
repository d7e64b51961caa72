#include "game/minigames/MiniFishingScene.h"

#include "engine/core/core.h"
#include "engine/particles/particles.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniLayout.h"
#include "game/minigames/MiniRandom.h"
#include "game/platform/QorJni.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr const char* LOG_TAG = "MiniFishingScene";
constexpr const char* BUBBLES = "Minigames/Fishing/effect_diaoyu_paopao.plist";
constexpr const char* CLOCK_PICTURE = "Minigames/Common/mini_ui_info_time.png";
constexpr const char* BOAT_FRAME = "fishing_ani_chuang.png";
constexpr const char* HOOK_FRAME = "fishing_ani_hook.png";
constexpr const char* ATTACK_FRAME = "fish_attack_effect.png";
constexpr const char* TICK_KEY = "cunDownTick";
constexpr const char* WAVE_KEY = "createWaveFish";
constexpr const char* FRAME_KEY = "tick";
constexpr int ANIMATION_FRAMES_MAX = 99;
constexpr float BOAT_Y = 670.0f;
// Both offsets count from the boat's lower left corner, its anchor. On a screen 640 wide the boat
// stands at (320, 670), the line starts at (325, 835) and the bucket is at (508, 758).
constexpr engine::Vec2 LINE_FROM_BOAT{5.0f, 165.0f};
constexpr engine::Vec2 BUCKET_FROM_BOAT{188.0f, 88.0f};
constexpr engine::Rect LINE_CAP_INSETS{1.0f, 0.0f, 6.0f, 2.0f};
constexpr engine::Size LINE_SIZE{100.0f, 2.0f};
// Rotations are clockwise degrees: the line points straight down at 90, down to the right at 45
// and down to the left at 135.
constexpr float LINE_DOWN = 90.0f;
constexpr float SWING_LEFT = 135.0f;
constexpr float SWING_RIGHT = 45.0f;
constexpr float SWING_SECONDS = 2.5f;
constexpr float CAST_SECONDS = 3.0f;
// Time to reel in 700 units, the distance from CAST_REACH to HOOK_REST, before the fish's own
// factor.
constexpr float REEL_SECONDS_PER_700 = 5.0f;
constexpr float SKY_OVERLAP = 40.0f;
constexpr int BOAT_Z_ORDER = 2;
constexpr int FISH_Z_ORDER = 5;
constexpr int LINE_Z_ORDER = 10;
constexpr int FLYER_Z_ORDER = 10;
constexpr int PARTICLE_CAPACITY = 500;
constexpr float TICK_SECONDS = 1.0f;
constexpr float WAVE_SECONDS = 2.0f;
constexpr int WAVE_SPACING = 3;
constexpr float LANDING_HIDDEN_SECONDS = 0.2f;
constexpr float CLOCK_DIGITS_X = 1.1f;
constexpr float CLOCK_DIGITS_SCALE = 0.6f;
constexpr float FLASH_SECONDS = 0.1f;
constexpr unsigned FLASH_TIMES = 3;
constexpr float BUCKET_JUMP_SECONDS = 1.0f;
constexpr float BUCKET_JUMP_HEIGHT = 200.0f;

} // namespace

// If the layer cannot be created, the scene is still returned, only empty.
engine::Scene* MiniFishingScene::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (MiniFishingScene* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

MiniFishingScene* MiniFishingScene::create()
{
    return engine::createAutoreleased<MiniFishingScene>();
}

MiniFishingScene::MiniFishingScene()
{
    setGameIndex(GAME_INDEX);
    preLoadResource();
}

// Runs in the constructor, so the frames are cached before createUI asks for the boat and the hook
// by name. Each new scene loads the sheet again, because MiniGTools::releaseCaches drops it after
// a visit.
void MiniFishingScene::preLoadResource()
{
    engine::render::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SPRITE_SHEET);
    MiniGTools::addAnimation("fish_ani_jianyi_", BITE_ANIMATION, ANIMATION_FRAMES_MAX);
    MiniGTools::addAnimation("fish_ani_zengyi_", CLOCK_ANIMATION, ANIMATION_FRAMES_MAX);
}

bool MiniFishingScene::init()
{
    if (!MiniBaseLayer::init()) {
        return false;
    }
    createUI();
    return true;
}

// Order matters here: the labels are looked up before startGame, whose refresh writes to them, and
// createLine comes before tick is scheduled, as tick uses line and hook without testing them.
void MiniFishingScene::createUI()
{
    engine::ui::Widget* root = MiniLayout::load(this, LAYOUT_FILE, 0);
    QorJni::getInstance()->showBannerAD();
    const engine::Size screen = MiniLayout::screenSize();

    if (engine::ui::Widget* top = MiniLayout::find(root, "Panel_Top")) {
        top->setPositionY(screen.height - top->getContentSize().height);
    }
    MiniLayout::stretchToScreenWidth(MiniLayout::find(root, "Img_Bar_Bg"));
    if (engine::ui::Widget* pause = MiniLayout::find(root, "Button_Pause")) {
        pause->setPositionX(screen.width - 0.5f * pause->getContentSize().width);
        MiniLayout::onReleased(pause, [this] { showPausePanel(); });
        setPauseButtonPosition(MiniGTools::toWorldPoint(pause));
    }
    // Stays zero without a sea; the sky then covers the whole screen height plus the overlap.
    float seaHeight = 0.0f;
    if (engine::ui::Widget* sea = MiniLayout::find(root, "Image_Sea")) {
        sea->setPositionX(0.5f * screen.width);
        MiniLayout::stretchToScreenWidth(sea);
        seaHeight = sea->getContentSize().height;
    }
    if (engine::ui::Widget* sky = MiniLayout::find(root, "Image_Sky");
        sky != nullptr && sky->getContentSize().height > 0) {
        MiniLayout::stretchToScreenWidth(sky);
        // The sky fills what the sea leaves free, plus 40 units. With a screen 1136 high and a sea
        // of 700 that is 476, so a picture 238 high is scaled by 2.
        sky->setScaleY((screen.height - seaHeight + SKY_OVERLAP) / sky->getContentSize().height);
        sky->setPosition(0.5f * screen.width, screen.height);
    }

    // Without a layout, the boat and the bubbles hang on the layer itself.
    engine::Node* scenery = root != nullptr ? static_cast<engine::Node*>(root) : this;
    boat_ = engine::Sprite::createWithSpriteFrameName(BOAT_FRAME);
    const engine::Vec2 boatAt(0.5f * screen.width, BOAT_Y);
    if (boat_ != nullptr) {
        boat_->setAnchorPoint({0.0f, 0.0f});
        boat_->setPosition(boatAt);
        scenery->addChild(boat_, BOAT_Z_ORDER);
    }
    // Set even when the boat picture is missing, because the line and the landing fish depend on
    // these points.
    lineOrigin_ = boatAt + LINE_FROM_BOAT;
    bucketPoint_ = boatAt + BUCKET_FROM_BOAT;

    labelTime_ = MiniLayout::findAs<engine::ui::Text>(root, "Label_Time");
    labelCoin_ = MiniLayout::findAs<engine::ui::Text>(root, "Label_Coin");
    if (auto* target = MiniLayout::findAs<engine::ui::Text>(root, "Label_Target")) {
        target->setString(std::to_string(getTarget()));
    }

    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_.get(),
                                                                                                this);

    if (auto* batch = engine::particles::ParticleBatchNode::create(BUBBLES, PARTICLE_CAPACITY)) {
        scenery->addChild(batch, LINE_Z_ORDER);
        if (engine::particles::ParticleSystem* bubbles = engine::particles::ParticleSystem::create(BUBBLES)) {
            bubbles->setPosition(0.5f * screen.width, 0.0f);
            batch->addChild(bubbles);
        }
    }
    createLine();
    schedule([this](float dt) { tick(dt); }, 0.0f, FRAME_KEY);
    startGame();
}

void MiniFishingScene::createLine()
{
    line_ = engine::Scale9Sprite::create(LINE_PICTURE, LINE_CAP_INSETS);
    if (line_ == nullptr) {
        line_ = engine::Scale9Sprite::create();
    }
    line_->setContentSize(LINE_SIZE);
    line_->setAnchorPoint({0.0f, 0.5f});
    line_->setColor(engine::Color3B::black());
    // Black is the line's alone, not the hook's or a caught fish's.
    line_->setCascadeColorEnabled(false);
    if (engine::render::Texture2D* texture = line_->getTexture()) {
        texture->setAliasTexParameters();
    }
    line_->setPosition(lineOrigin_);
    line_->setRotation(LINE_DOWN);
    // Behind the boat, among the scenery: at the right end of the swing the line crosses the
    // boat's picture, and would otherwise be drawn over the hull.
    if (boat_ != nullptr && boat_->getParent() != nullptr) {
        boat_->getParent()->addChild(line_, BOAT_Z_ORDER - 1);
    } else {
        addChild(line_, LINE_Z_ORDER);
    }
    startSwing();

    hook_ = engine::Sprite::createWithSpriteFrameName(HOOK_FRAME);
    if (hook_ == nullptr) {
        hook_ = engine::Sprite::create();
    }
    hook_->setAnchorPoint({0.5f, 1.0f});
    hook_->setRotation(-90.0f);
    hook_->setPosition(LINE_SIZE.width, 0.5f * LINE_SIZE.height);
    line_->addChild(hook_);
}

// The first leg starts at the 90 degrees set in createLine and covers 45 degrees in 2.5 seconds;
// later legs cover 90 in the same time. The action belongs to the line alone, so pausing the line
// freezes the swing while the hook can still move.
void MiniFishingScene::startSwing()
{
    line_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::RotateTo::create(SWING_SECONDS, SWING_LEFT), engine::RotateTo::create(SWING_SECONDS, SWING_RIGHT)})));
}

void MiniFishingScene::refresh()
{
    if (labelTime_ != nullptr) {
        labelTime_->setString(MiniGTools::intToTime(timeLeft_));
    }
    if (labelCoin_ != nullptr) {
        labelCoin_->setString(std::to_string(getScore()));
    }
}

// Nothing is reset in place: a new scene with its own layer takes over.
void MiniFishingScene::restartGame()
{
    MiniBaseLayer::restartGame();
    engine::Director::getInstance().replaceScene(createScene());
}

// Line and hook carry the swing and the cast, and this class adds only fish to the pause list, so
// both are paused by hand.
void MiniFishingScene::pauseMiniGame()
{
    MiniBaseLayer::pauseMiniGame();
    line_->pause();
    hook_->pause();
}

void MiniFishingScene::resumeMiniGame()
{
    MiniBaseLayer::resumeMiniGame();
    // The hook always comes back to life (else the next cast would never move); the line swings
    // again unless it waits for the hook.
    hook_->resume();
    // With the hook out, the line must keep its angle; landHook restarts the swing later.
    if (getGamePhase() != PHASE_CASTING) {
        line_->resume();
    }
}

// ----- the clock -----

void MiniFishingScene::startGame()
{
    timeLeft_ = PLAY_SECONDS;
    setScore(0);
    setGamePhase(PHASE_COUNT_DOWN);
    waveCount_ = 0;
    refresh();
    runCountDown(EFFECT_MUSIC_FISHBG, nullptr, [this] {
        // Only a count-down still in progress turns into ready, so a round that has ended
        // meanwhile is not opened for casting again.
        if (getGamePhase() == PHASE_COUNT_DOWN) {
            setGamePhase(PHASE_READY);
        }
    });
    // Fish swim and the clock runs from the start, during the count-down too.
    schedule([this](float dt) { createWaveFish(dt); }, WAVE_SECONDS, WAVE_KEY);
    schedule([this](float dt) { cunDownTick(dt); }, TICK_SECONDS, TICK_KEY);
}

// The only place in this class that ends the round on time. A penalty may bring the clock to zero,
// but the panel waits for the next tick: with 3 seconds left a loss of 5 gives 0, then the tick
// clamps -1 to 0 and ends the round.
void MiniFishingScene::cunDownTick(float)
{
    if (getGamePhase() == GAME_PHASE_OVER) {
        unschedule(TICK_KEY);
        unschedule(WAVE_KEY);
        return;
    }
    timeLeft_ = std::max(0, timeLeft_ - 1);
    refresh();
    if (timeLeft_ == 0) {
        // Both timers stop before the panel opens, so no further wave is launched and this timer
        // cannot open the panel twice.
        unschedule(TICK_KEY);
        unschedule(WAVE_KEY);
        stopLineSound();
        showGameOverPanel();
    }
}

// Capped at a full round: 118 seconds plus 5 gives 120, not 123. A clock that arrives after the
// end changes nothing.
void MiniFishingScene::onAddTimeCallback(int seconds)
{
    if (getGamePhase() == GAME_PHASE_OVER) {
        return;
    }
    timeLeft_ = std::min(PLAY_SECONDS, timeLeft_ + seconds);
    refresh();
    MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_INCREASETIME);
}

void MiniFishingScene::onSubTimeCallback(int seconds)
{
    if (getGamePhase() == GAME_PHASE_OVER) {
        return;
    }
    // Clamped so that the label never gets a negative time from a penalty.
    timeLeft_ = std::max(0, timeLeft_ - seconds);
    refresh();
    MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_DECREASETIME);
}

// ----- casting and reeling -----

bool MiniFishingScene::onTouchBegan(engine::Touch*, engine::Event*)
{
    // One cast at a time: the phase leaves ready below, and after a cast only landHook brings it
    // back.
    if (getState() != STATE_PLAYING || getGamePhase() != PHASE_READY) {
        return false;
    }
    // The swing stops where it is, so the line's present angle becomes the direction of the cast.
    line_->pause();
    setGamePhase(PHASE_CASTING);
    const float y = 0.5f * line_->getContentSize().height;
    // The moves are in the line's own space, where x is the distance from the boat: from 100 out
    // to 800 and back, 3 seconds each way, unless tick cuts the cast short. Because landHook
    // closes the sequence, an empty return restores the swing too.
    auto* cast = engine::Sequence::create({engine::MoveTo::create(CAST_SECONDS, {CAST_REACH, y}),
                                           engine::MoveTo::create(CAST_SECONDS, {HOOK_REST, y}),
                                           engine::CallFunc::create([this] { landHook(); })});
    cast->setTag(CAST_TAG);
    hook_->runAction(cast);
    return true;
}

// Converts length and angle to layer units. The point lies half a hook height beyond the line's
// end, in the middle of the hook picture. Rotation is clockwise while y grows upwards, hence the
// minus: from (325, 835) with a reach of 130 at 90 degrees the result is (325, 705).
engine::Vec2 MiniFishingScene::hookTip() const
{
    const float reach = line_->getContentSize().width + 0.5f * hook_->getContentSize().height;
    const float theta = line_->getRotation() * std::numbers::pi_v<float> / 180.0f;
    return {lineOrigin_.x + reach * std::cos(theta), lineOrigin_.y - reach * std::sin(theta)};
}

Fish* MiniFishingScene::getHookedFish() const
{
    for (engine::Node* child : hook_->getChildren()) {
        if (auto* fish = dynamic_cast<Fish*>(child)) {
            return fish;
        }
    }
    return nullptr;
}

void MiniFishingScene::tick(float)
{
    // Done first, because hookTip and reelIn take the length from the line's width, not from the
    // hook.
    line_->setContentSize({hook_->getPositionX(), line_->getContentSize().height});
    if (getGamePhase() == PHASE_CASTING) {
        const engine::Vec2 tip = hookTip();
        const float screenWidth = MiniLayout::screenSize().width;
        // The tag limits this to a cast. A reel carries another tag, so a hook still beyond the
        // edge does not restart the reel on every frame. Only the sides are tested; CAST_REACH
        // limits the depth.
        if (hook_->getActionByTag(CAST_TAG) != nullptr && (tip.x <= 0.0f || tip.x >= screenWidth)) {
            hook_->stopActionByTag(CAST_TAG);
            reelIn(1.0f);
        }
        // Hook and fish are both tested as squares with the side of their picture's height, so the
        // ends of a fish longer than it is tall do not count.
        const float side = hook_->getContentSize().height;
        const engine::Rect hookSquare(tip.x - 0.5f * side, tip.y - 0.5f * side, side, side);
        // One fish at a time, but a hook coming back empty can still catch one on its way.
        if (getHookedFish() == nullptr) {
            // A copy, because catchFish takes the fish out of the original list. It is walked
            // backwards, so of several fish touching the hook the one nearest the list's end wins.
            const std::vector<engine::RefPtr<engine::Node>> swimming = getPauseList();
            for (auto it = swimming.rbegin(); it != swimming.rend(); ++it) {
                auto* fish = dynamic_cast<Fish*>(it->get());
                if (fish == nullptr || fish->isCaught() || fish->isFinished()) {
                    continue;
                }
                const float size = fish->getContentSize().height;
                const engine::Vec2 at = fish->getPosition();
                if (hookSquare.intersectsRect({at.x - 0.5f * size, at.y - 0.5f * size, size, size})) {
                    catchFish(fish);
                    break;
                }
            }
        }
    }
    removeFinishedFish();
}

// Turns a swimming fish into a child of the hook, which carries it until landHook. Stopping its
// actions also drops the pending finish call, which would otherwise hide it on the hook.
void MiniFishingScene::catchFish(Fish* fish)
{
    // The fish changes parents: it must outlive leaving the layer.
    const engine::RefPtr<Fish> keep(fish);
    const FishLevelData& data = Fish::levelData(fish->getFishId());
    fish->setCaught(true);
    fish->stopAllActions();
    fish->removeFromParent();
    // Drops the animated sign that launchFish may have added.
    fish->removeAllChildren();
    fish->setAnchorPoint(data.caughtAnchor);
    // Undoes the mirroring of a fish that swam to the right.
    fish->setScaleX(1.0f);
    fish->setRotation(data.caughtRotation);
    fish->setPosition(0.0f, 0.5f * hook_->getContentSize().height);
    hook_->addChild(fish);
    removeFromPauseList(fish);
    // Ends the cast or empty reel under way; otherwise two moves would pull the hook at once and
    // landHook would run twice.
    hook_->stopAllActions();
    reelIn(data.reelFactor);
}

// The time follows the distance left, so the speed is constant for a given factor. From a length
// of 450 with factor 1 it takes 5 * 350 / 700 = 2.5 seconds, with factor 2 it takes 5. The clamp
// gives zero for a line shorter than HOOK_REST.
void MiniFishingScene::reelIn(float factor)
{
    const float length = line_->getContentSize().width;
    const float seconds = std::max(0.0f, factor * REEL_SECONDS_PER_700 * (length - HOOK_REST) / 700.0f);
    auto* reel =
        engine::Sequence::create({engine::MoveTo::create(seconds, {HOOK_REST, 0.5f * line_->getContentSize().height}),
                                  engine::CallFunc::create([this] { landHook(); })});
    reel->setTag(REEL_TAG);
    hook_->runAction(reel);
    MiniGTools* tools = MiniGTools::getInstance();
    engine::platform::logf(LOG_TAG, "_soundid stop step20 =%d", lineSound_);
    // A catch during an empty reel leads here a second time, so the first looping sound has to
    // stop before its handle is overwritten.
    stopLineSound();
    lineSound_ = tools->playEffect(EFFECT_MUSIC_ROPE, true);
    engine::platform::logf(LOG_TAG, "_soundid  2 =%d", lineSound_);
}

// A value of -1 means no sound is held. A muted playEffect returns 0, which MiniGTools::stopEffect
// ignores.
void MiniFishingScene::stopLineSound()
{
    if (lineSound_ != -1) {
        MiniGTools::getInstance()->stopEffect(lineSound_);
        lineSound_ = -1;
    }
}

// The common end of casts and reels. The fish comes off first, so the hook is empty before the
// next cast is allowed.
void MiniFishingScene::landHook()
{
    if (Fish* fish = getHookedFish()) {
        landFish(fish);
    }
    stopLineSound();
    // Once over, the game stays over: no more casts.
    if (getGamePhase() != GAME_PHASE_OVER) {
        line_->resume();
        setGamePhase(PHASE_READY);
    }
}

// Moves the fish from the hook to the layer at the same spot, starts its effect and throws it into
// the boat. The world point is read before removal, because toWorldPoint converts through the
// parent.
void MiniFishingScene::landFish(Fish* fish)
{
    const engine::RefPtr<Fish> keep(fish);
    const engine::Vec2 world = MiniGTools::toWorldPoint(fish);
    fish->removeFromParent();
    fish->setPosition(convertToNodeSpace(world));
    addChild(fish, FISH_Z_ORDER);

    MiniGTools* tools = MiniGTools::getInstance();
    const FishLevelData& data = Fish::levelData(fish->getFishId());
    // Coins to drop or seconds to add or take away, depending on the effect.
    const int value = data.value;
    switch (data.effect) {
    case FISH_EFFECT_COINS:
        tools->playEffect(EFFECT_MUSIC_COIN2);
        dropCoins(world, value, MiniGTools::toWorldPoint(labelCoin_), LANDING_HIDDEN_SECONDS);
        break;
    case FISH_EFFECT_CLOCK:
        // The time change is passed on as a callback, not applied here. A value other than 5 shows
        // the 10 second picture.
        showClock(world, value == 5 ? "fish_add_5s.png" : "fish_add_10s.png",
                  [this, value] { onAddTimeCallback(value); });
        break;
    case FISH_EFFECT_BITE: {
        const engine::Size screen = MiniLayout::screenSize();
        if (engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(ATTACK_FRAME)) {
            flash->setPosition(0.5f * screen.width, 0.5f * screen.height);
            const engine::Size size = flash->getContentSize();
            if (size.width > 0.0f && size.height > 0.0f) {
                flash->setScaleX(screen.width / size.width);
                flash->setScaleY(screen.height / size.height);
            }
            addChild(flash, FLYER_Z_ORDER);
            // Three rounds of 0.1 seconds out and 0.1 in, 0.6 seconds in all, then the flash
            // removes itself.
            flash->runAction(engine::Sequence::create(
                {engine::Repeat::create(engine::Sequence::create({engine::FadeOut::create(FLASH_SECONDS),
                                                                  engine::FadeIn::create(FLASH_SECONDS)}),
                                        FLASH_TIMES),
                 engine::RemoveSelf::create()}));
        }
        tools->playEffect(EFFECT_MUSIC_DAMAGE);
        showClock(world, value == 5 ? "fish_sub_5s.png" : "fish_sub_10s.png",
                  [this, value] { onSubTimeCallback(value); });
        break;
    }
    }
    // JumpBy is relative, so the way is measured from the fish's new position in the layer and
    // ends at bucketPoint_. Within the same second the fish shrinks to nothing and turns once,
    // then removes itself.
    fish->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::JumpBy::create(BUCKET_JUMP_SECONDS, bucketPoint_ - fish->getPosition(), BUCKET_JUMP_HEIGHT, 1),
              engine::ScaleTo::create(BUCKET_JUMP_SECONDS, 0.0f),
              engine::RotateBy::create(BUCKET_JUMP_SECONDS, 360.0f)}),
         engine::RemoveSelf::create()}));
}

void MiniFishingScene::showClock(engine::Vec2 at, const char* frameName, std::function<void()> landed)
{
    engine::Sprite* clock = engine::Sprite::create(CLOCK_PICTURE);
    clock->setPosition(convertToNodeSpace(at));
    addChild(clock, FLYER_Z_ORDER);
    const engine::Size size = clock->getContentSize();
    if (engine::Sprite* digits = engine::Sprite::createWithSpriteFrameName(frameName)) {
        digits->setAnchorPoint({0.0f, 0.5f});
        digits->setPosition(CLOCK_DIGITS_X * size.width, 0.5f * size.height);
        digits->setScale(CLOCK_DIGITS_SCALE);
        clock->addChild(digits);
    }
    clock->setVisible(false);
    // Random parts vary the flight: draws of 10 give a vertical offset of -120 and a height of 80.
    const engine::Vec2 jump(0.0f, static_cast<float>(MiniRandom::below(60) - 130));
    const auto height = static_cast<float>(MiniRandom::below(60) + 70);
    const engine::Vec2 counter = MiniGTools::toWorldPoint(labelTime_);
    clock->runAction(engine::Sequence::create(
        {engine::DelayTime::create(LANDING_HIDDEN_SECONDS),
         engine::CallFunc::create([this, clock, jump, height, counter, landed = std::move(landed)] {
             clock->setVisible(true);
             flyToCounter(clock, jump, height, counter, landed);
         })}));
}

// ----- fish -----

void MiniFishingScene::createWaveFish(float)
{
    // Waves 0, 1 and 2 bring one fish each, wave 3 brings more, and so do 6, 9 and so on. The test
    // for at least 1 keeps wave 0 single, since 0 % 3 is 0 as well.
    int count = 1;
    if (waveCount_ >= 1 && waveCount_ % WAVE_SPACING == 0) {
        count = 2 + MiniRandom::below(2);
    }
    for (int i = 0; i < count; ++i) {
        launchFish(i);
    }
    ++waveCount_;
}

// A fish 60 high gets a band of 470 and a lowest centre of 130. If the last fish was 80 high, the
// two centres must be 40 + 30 = 70 apart. Only the latest fish is remembered, so older ones may be
// closer.
float MiniFishingScene::placeFishHeight(float height)
{
    // A fish too tall for the band would never satisfy the separation rule: the band stays at
    // least 1 and, after a bounded number of draws, the draw farthest from the last fish wins.
    const int band = std::max(1, static_cast<int>(FISH_BAND_HEIGHT - height));
    const float clearance = lastFishHalfHeight_ + 0.5f * height;
    float best = 0.0f;
    // Lower than a real distance, so the first draw is kept even if it hits the last fish's height
    // exactly.
    float bestDistance = -1.0f;
    for (int draw = 0; draw < HEIGHT_DRAWS; ++draw) {
        const float y = 0.5f * height + FISH_BAND_BOTTOM + static_cast<float>(MiniRandom::below(band));
        const float distance = std::abs(y - lastFishY_);
        if (distance >= clearance) {
            best = y;
            break;
        }
        if (distance > bestDistance) {
            best = y;
            bestDistance = distance;
        }
    }
    lastFishY_ = best;
    lastFishHalfHeight_ = 0.5f * height;
    return best;
}

// Sets a new fish swimming and enters it in the pause list, where tick looks for it. If creation
// fails, nothing is added and the remembered last height stays as it was.
Fish* MiniFishingScene::launchFish(int index)
{
    const int kind = Fish::kindForRoll(MiniRandom::next());
    const FishLevelData& data = Fish::levelData(kind);
    Fish* fish = Fish::create(data.frameName, kind);
    if (fish == nullptr) {
        return nullptr;
    }
    addChild(fish, FISH_Z_ORDER);
    const engine::Size size = fish->getContentSize();
    const char* animationName = data.effect == FISH_EFFECT_BITE    ? BITE_ANIMATION
                                : data.effect == FISH_EFFECT_CLOCK ? CLOCK_ANIMATION
                                                                   : nullptr;
    // An animation that failed to load is left out, not run.
    engine::render::Animation* animation =
        animationName != nullptr ? engine::render::AnimationCache::getInstance().getAnimation(animationName) : nullptr;
    if (animation != nullptr) {
        engine::Sprite* sign = engine::Sprite::create();
        const engine::Vec2 at = data.effect == FISH_EFFECT_BITE ? engine::Vec2(0.7f * size.width, 0.44f * size.height)
                                                                : engine::Vec2(0.5f * size.width, 0.5f * size.height);
        sign->setPosition(at);
        fish->addChild(sign);
        sign->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }

    const float y = placeFishHeight(size.height);
    const float screenWidth = MiniLayout::screenSize().width;
    // The way from just outside one edge to just outside the other. With a screen of 640 and a
    // fish 80 wide it is 720: going right, the fish starts at -40 and ends at 680.
    const float run = screenWidth + size.width;
    if (MiniRandom::below(10) > 4) {
        fish->setDirection(FISH_DIRECTION_RIGHT);
        fish->setScaleX(-1.0f);
        fish->setPosition(-0.5f * size.width, y);
    } else {
        fish->setDirection(FISH_DIRECTION_LEFT);
        fish->setPosition(screenWidth + 0.5f * size.width, y);
    }
    // The first fish of a wave starts at once; the others wait at least 0.1 seconds, so a draw of
    // 15 gives 0.25.
    const float delay = index == 0 ? 0.0f : static_cast<float>(MiniRandom::below(30)) / 100.0f + 0.1f;
    const float dx = fish->getDirection() == FISH_DIRECTION_RIGHT ? run : -run;
    fish->runAction(engine::Sequence::create({engine::DelayTime::create(delay),
                                              engine::MoveBy::create(data.swimSeconds, {dx, 0.0f}),
                                              engine::CallFunc::create([this, fish] { onFishFinishAction(fish); })}));
    addToPauseList(fish);
    return fish;
}

// Only marks and hides the fish, since this runs inside the fish's own action; removeFinishedFish
// takes it out during tick.
void MiniFishingScene::onFishFinishAction(Fish* fish)
{
    fish->setFinished(true);
    fish->setVisible(false);
}

void MiniFishingScene::removeFinishedFish()
{
    // The copy allows removal from the original list during the loop, and its references keep each
    // fish alive between the two removals.
    const std::vector<engine::RefPtr<engine::Node>> swimming = getPauseList();
    for (const engine::RefPtr<engine::Node>& node : swimming) {
        auto* fish = dynamic_cast<Fish*>(node.get());
        if (fish != nullptr && fish->isFinished()) {
            fish->removeFromParent();
            removeFromPauseList(fish);
        }
    }
}
