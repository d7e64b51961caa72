/*
 * Runs the hit-the-mouse game: mice run up four lanes in timed waves, a tap swings the hammer in
 * its lane, a struck mouse drops coins and an escaped one sends a clock that takes seconds away.
 * Construction loads the pictures and armatures, init lays out the screen and starts the
 * count-down, and the count-down's callbacks start the second tick and the wave timer. The base
 * class's pause list doubles as the list of mice in play: launching adds to it, a strike searches
 * it, and death or escape removes from it. The time left is shared by the tick and the escape
 * clocks, but the tick alone ends the game here.
 */
#include "game/minigames/MiniHitMouseScene.h"

#include "engine/core/core.h"
#include "engine/render/render.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniLayout.h"
#include "game/minigames/MiniRandom.h"
#include "game/platform/QorJni.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* BURST_PARTICLES = "Minigames/HitMouse/effect_dalaoshu_bao_add.plist";
constexpr const char* STAR_PARTICLES = "Minigames/HitMouse/effect_dalaoshu_star.plist";
constexpr const char* CLOCK_PICTURE = "Minigames/Common/mini_ui_info_time.png";
// Indexed by the numeric value of the mouse type, so the order has to follow the MOUSE enum.
constexpr const char* PENALTY_FRAMES[] = {"ani_suzi_2s.png", "ani_suzi_5s.png", "ani_suzi_10s.png"};
// Indexed by lane, from the left; there must be an entry for each lane.
constexpr EFFECT_MUSIC LANE_THUMPS[] = {EFFECT_MUSIC_HIT1, EFFECT_MUSIC_HIT2, EFFECT_MUSIC_HIT3, EFFECT_MUSIC_HIT4};
constexpr int FLYER_Z_ORDER = 10;
constexpr int PARTICLE_Z_ORDER = 9;
constexpr int HAMMER_Z_ORDER = 8;
// Mice are normally children of the game panel, so this ranks them inside the panel and not
// against the hammer, particles and clocks, which are children of the layer.
constexpr int MOUSE_Z_ORDER = 3;
constexpr float HAMMER_ABOVE_FIELD = 10.0f;
constexpr int PARTICLE_CAPACITY = 500;
constexpr float TICK_SECONDS = 1.0f;
constexpr float WAVE_SECONDS = 4.0f;
// Waves before lane-changers and fast mice come, and the spacing of double waves.
constexpr int SLOW_ONLY_WAVES = 4;
constexpr int DOUBLE_WAVE_SPACING = 4;
// Seconds a slow and a fast mouse take for the whole run; a lane-changer takes 3 s.
constexpr float SLOW_RUN_SECONDS = 6.0f;
constexpr float FAST_RUN_SECONDS = 1.5f;
constexpr float CHANGER_RUN_SECONDS = 3.0f;
// The run ends just under the house.
constexpr float RUN_BEYOND_FIELD = 150.0f;
// A dead mouse whose die movement never reports its end is removed after this.
constexpr float DIE_FALLBACK_SECONDS = 2.0f;
constexpr float CLOCK_DIGITS_SCALE = 0.6f;
constexpr float CLOCK_DIGITS_X = 1.1f;
constexpr const char* TICK_KEY = "tick";
constexpr const char* WAVE_KEY = "createMouseWave";
constexpr const char* TIME_LABEL = "Label_Time";
constexpr const char* COIN_LABEL = "Label_Coin";

} // namespace

engine::Scene* MiniHitMouseScene::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (MiniHitMouseScene* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

MiniHitMouseScene* MiniHitMouseScene::create()
{
    return engine::createAutoreleased<MiniHitMouseScene>();
}

// Loading happens here because init already builds the hammer from the armature data, and mice and
// penalty digits need the same resources later.
MiniHitMouseScene::MiniHitMouseScene()
{
    setGameIndex(GAME_INDEX);
    preLoadResource();
}

void MiniHitMouseScene::preLoadResource()
{
    engine::render::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SPRITE_SHEET);
    engine::armature::ArmatureDataManager::getInstance().addArmatureFileInfo(ARMATURE_FILE);
}

bool MiniHitMouseScene::init()
{
    if (!MiniBaseLayer::init()) {
        return false;
    }
    createUI();
    return true;
}

void MiniHitMouseScene::createUI()
{
    engine::ui::Widget* root = MiniLayout::load(this, LAYOUT_FILE, 0);
    QorJni::getInstance()->showBannerAD();
    const engine::Size screen = MiniLayout::screenSize();
    engine::ui::Widget* panel = MiniLayout::find(root, "Panel_Game");
    setGamePanel(panel);

    if (engine::ui::Widget* top = MiniLayout::find(root, "Panel_Top")) {
        top->setPositionY(screen.height - top->getContentSize().height);
    }
    MiniLayout::stretchToScreenWidth(MiniLayout::find(panel, "Img_Bar_Bg"));
    if (engine::ui::Widget* pause = MiniLayout::find(root, "Button_Pause")) {
        pause->setPositionX(screen.width - 0.5f * pause->getContentSize().width);
        MiniLayout::onReleased(pause, [this] { showPausePanel(); });
        // Taken after the button has been moved; earlier it would give the place from the layout
        // file.
        setPauseButtonPosition(worldPositionOf(pause));
    }

    engine::ui::Widget* house = MiniLayout::find(root, "Image_House");
    if (engine::ui::Widget* field = MiniLayout::find(root, "Image_Bg")) {
        field->setPositionX(0.5f * screen.width);
        MiniLayout::stretchToScreenWidth(field);
        // Must be known before the house, the hammer and the first mouse are placed, since all of
        // them are measured from the top of the field.
        fieldHeight_ = field->getContentSize().height;
    }
    // A zero height is left out because the scale below divides by it.
    if (house != nullptr && house->getContentSize().height > 0.0f) {
        // The house fills the screen above the field, whatever its height.
        house->setAnchorPoint({0.5f, 1.0f});
        house->setPosition(0.5f * screen.width, screen.height);
        MiniLayout::stretchToScreenWidth(house);
        // With a 960 high screen, a 700 high field and a 200 high house the scale is 260 / 200 =
        // 1.3, so the house hangs from the top edge down to the field.
        house->setScaleY((screen.height - fieldHeight_) / house->getContentSize().height);
    }
    if (engine::ui::Widget* line = MiniLayout::find(root, "Image_Line")) {
        line->setPositionX(0.5f * screen.width);
        MiniLayout::stretchToScreenWidth(line);
    }
    if (engine::ui::Widget* board = MiniLayout::find(root, "Image_Board")) {
        board->setPositionX(0.5f * screen.width);
        // The board is split into four equal lanes around its centre: a 600 wide board centred at
        // 320 gives lanes of 150 and a left edge of 320 - 300 = 20.
        laneWidth_ = 0.25f * board->getContentSize().width;
        boardLeft_ = board->getPositionX() - 2.0f * laneWidth_;
    }

    hammer_ = engine::armature::Armature::create(ARMATURE_NAME);
    hammer_->setPosition(0.5f * screen.width, fieldHeight_ + HAMMER_ABOVE_FIELD);
    hammer_->getAnimation()->playWithIndex(HAMMER_IDLE);
    addChild(hammer_, HAMMER_Z_ORDER);

    labelTime_ = MiniLayout::findAs<engine::ui::Text>(root, TIME_LABEL);
    labelCoin_ = MiniLayout::findAs<engine::ui::Text>(root, COIN_LABEL);
    if (auto* target = MiniLayout::findAs<engine::ui::Text>(root, "Label_Target")) {
        target->setString(std::to_string(getTarget()));
    }

    // Both batches live as long as the layer; each hit adds one short-lived effect to each of
    // them.
    burstBatch_ = engine::particles::ParticleBatchNode::create(BURST_PARTICLES, PARTICLE_CAPACITY);
    starBatch_ = engine::particles::ParticleBatchNode::create(STAR_PARTICLES, PARTICLE_CAPACITY);
    addChild(burstBatch_, PARTICLE_Z_ORDER);
    addChild(starBatch_, PARTICLE_Z_ORDER);

    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_.get(),
                                                                                                this);
    // Comes last because it writes to the labels, and the waves it leads to need the lane and
    // field sizes set above.
    startGame();
}

// Passes null on, which gives the world origin; a counter label missing from the layout thus still
// yields a target for flying coins and clocks.
engine::Vec2 MiniHitMouseScene::worldPositionOf(engine::Node* node) const
{
    return MiniGTools::toWorldPoint(node);
}

// With a left edge of 20 and lanes of 150, lane 0 is centred at 95 and lane 2 at 395.
float MiniHitMouseScene::getLaneCentre(int lane) const
{
    return boardLeft_ + (static_cast<float>(lane) + 0.5f) * laneWidth_;
}

engine::Rect MiniHitMouseScene::getHitBand(int lane) const
{
    return {boardLeft_ + static_cast<float>(lane) * laneWidth_, HIT_BAND_Y, laneWidth_, HIT_BAND_HEIGHT};
}

int MiniHitMouseScene::laneAt(float x) const
{
    // The width test also keeps the division below from dividing by zero when no board was laid
    // out.
    if (laneWidth_ <= 0.0f || x < boardLeft_ || x > boardLeft_ + LANE_COUNT * laneWidth_) {
        return -1;
    }
    // With the same numbers x = 250 gives 230 / 150, cut to lane 1. The exact right edge, 620,
    // would give 4 and is pulled back to the last lane.
    return std::min(LANE_COUNT - 1, static_cast<int>((x - boardLeft_) / laneWidth_));
}

void MiniHitMouseScene::refresh()
{
    if (labelTime_ != nullptr) {
        labelTime_->setString(MiniGTools::intToTime(timeLeft_));
    }
    if (labelCoin_ != nullptr) {
        labelCoin_->setString(std::to_string(getScore()));
    }
}

// A whole new scene takes over, so mice, timers and flying coins of the old round need no
// resetting one by one.
void MiniHitMouseScene::restartGame()
{
    MiniBaseLayer::restartGame();
    engine::Director::getInstance().replaceScene(createScene());
}

// ----- the count-down and the clock -----

void MiniHitMouseScene::startGame()
{
    setScore(0);
    waveCount_ = 0;
    selectedLane_ = -1;
    timeLeft_ = PLAY_SECONDS;
    refresh();
    setGamePhase(PHASE_COUNT_DOWN);
    // The first callback just moves the phase on; the second starts the timers. It also launches a
    // wave itself, so the first mouse does not wait for the 4 second timer.
    runCountDown(
        EFFECT_MUSIC_MOUSEBG, [this] { setGamePhase(PHASE_PLAYING); },
        [this] {
            schedule([this](float dt) { tick(dt); }, TICK_SECONDS, TICK_KEY);
            schedule([this](float dt) { createMouseWave(dt); }, WAVE_SECONDS, WAVE_KEY);
            createMouseWave();
        });
}

void MiniHitMouseScene::tick(float)
{
    // The clock stops with the game, however the game ended.
    if (getGamePhase() == GAME_PHASE_OVER) {
        unschedule(TICK_KEY);
        unschedule(WAVE_KEY);
        return;
    }
    // An escape clock may already have brought the time to 0 between two ticks. The clamp keeps it
    // at 0, so this tick still sees 0 and ends the game.
    timeLeft_ = std::max(0, timeLeft_ - 1);
    refresh();
    if (timeLeft_ == 0) {
        unschedule(TICK_KEY);
        unschedule(WAVE_KEY);
        showGameOverPanel();
    }
}

// ----- mice -----

void MiniHitMouseScene::createMouseWave(float)
{
    int count = 1;
    // Waves count from 0, so numbers 4, 8, 12 and so on may bring a second mouse, with an even
    // chance; the others bring one.
    if (waveCount_ > 0 && waveCount_ % DOUBLE_WAVE_SPACING == 0) {
        count = 1 + MiniRandom::below(2);
    }
    waveLanes_.clear();
    for (int i = 0; i < count; ++i) {
        launchMouse(i);
    }
    // Raised after the launches, so launchMouse sees 0 during the first wave and other kinds than
    // slow mice can appear from the fifth wave on.
    ++waveCount_;
}

void MiniHitMouseScene::launchMouse(int index)
{
    const int p = MiniRandom::below(100);
    MOUSE type = MOUSE_SLOW;
    // Once the slow-only waves are over, 0 to 49 gives a slow mouse, 50 to 79 a lane-changer and
    // 80 to 99 a fast one: 50, 30 and 20 percent.
    if (p >= 50 && waveCount_ >= SLOW_ONLY_WAVES) {
        type = p < 80 ? MOUSE_LANE_CHANGER : MOUSE_FAST;
    }
    Mouse* mouse = Mouse::create(ARMATURE_NAME, type);
    if (mouse == nullptr) {
        return;
    }
    mouse->playRunAnimation();
    int lane = MiniRandom::below(LANE_COUNT);
    // Draws again until the lane is new to this wave. The loop ends only while a wave has no more
    // mice than there are lanes, so keep that in mind when raising the wave size.
    while (std::find(waveLanes_.begin(), waveLanes_.end(), lane) != waveLanes_.end()) {
        lane = MiniRandom::below(LANE_COUNT);
    }
    waveLanes_.push_back(lane);
    mouse->setPosition(getLaneCentre(lane), MOUSE_START_Y);
    engine::Node* panel = getGamePanel() != nullptr ? static_cast<engine::Node*>(getGamePanel()) : this;
    panel->addChild(mouse, MOUSE_Z_ORDER);
    // Besides pausing, this is what lets hitCheck find the mouse; the order of adding gives its
    // newest-first search.
    addToPauseList(mouse);

    // The first mouse leaves at once, the second 0.2 to 1.19 s later: a draw of 35 gives 0.55 s.
    const float startDelay = index == 0 ? 0.0f : static_cast<float>(MiniRandom::below(100)) / 100.0f + 0.2f;
    // The escape is the last step of the mouse's own sequence, so stopping the mouse's actions, as
    // hitMouse does, cancels it.
    mouse->runAction(
        engine::Sequence::create({engine::DelayTime::create(startDelay), createRunAction(*mouse, lane),
                                  engine::CallFunc::create([this, mouse] { onMouseFinishAction(mouse); })}));
}

engine::FiniteTimeAction* MiniHitMouseScene::createRunAction(const Mouse& mouse, int lane)
{
    const float run = fieldHeight_ + RUN_BEYOND_FIELD;
    switch (mouse.getMouseType()) {
    case MOUSE_FAST:
        return engine::MoveBy::create(FAST_RUN_SECONDS, {0.0f, run});
    case MOUSE_LANE_CHANGER: {
        // Up part of the way, one lane aside, then up the rest, at one speed.
        const float firstLeg =
            0.5f * fieldHeight_ + static_cast<float>(MiniRandom::below(static_cast<int>(0.25f * fieldHeight_)));
        // The outer lanes have one way to go: lane 0 turns right and the last lane left. The
        // middle lanes choose at random.
        bool toRight = lane == 0;
        if (lane == 1 || lane == 2) {
            toRight = MiniRandom::next() % 2 == 1;
        }
        const float side = toRight ? laneWidth_ : -laneWidth_;
        // Measured over the upward distance alone. With a 700 high field the run is 850, so the
        // speed is about 283 units a second; stepping 150 aside adds about 0.53 s to the 3 s.
        const float speed = run / CHANGER_RUN_SECONDS;
        return engine::Sequence::create({engine::MoveBy::create(firstLeg / speed, {0.0f, firstLeg}),
                                         engine::MoveBy::create(laneWidth_ / speed, {side, 0.0f}),
                                         engine::MoveBy::create((run - firstLeg) / speed, {0.0f, run - firstLeg})});
    }
    default:
        return engine::MoveBy::create(SLOW_RUN_SECONDS, {0.0f, run});
    }
}

bool MiniHitMouseScene::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    // Outside play the touch is not claimed and the hammer stays still. During play it is claimed
    // even beside the board, where no strike follows.
    if (getState() != STATE_PLAYING) {
        return false;
    }
    const int lane = laneAt(touch->getLocation().x);
    if (lane >= 0) {
        // Has to be set before hitCheck, which takes the lane from this field.
        selectedLane_ = lane;
        if (hammer_ != nullptr) {
            hammer_->setPositionX(getLaneCentre(lane));
        }
        hitCheck();
    }
    return true;
}

void MiniHitMouseScene::hitCheck()
{
    if (hammer_ != nullptr) {
        hammer_->getAnimation()->playWithIndex(HAMMER_STRIKE);
    }
    if (selectedLane_ < 0) {
        return;
    }
    const engine::Rect band = getHitBand(selectedLane_);
    // Newest first; the list changes as mice are hit.
    const std::vector<engine::RefPtr<engine::Node>> mice = getPauseList();
    MiniGTools* tools = MiniGTools::getInstance();
    for (auto it = mice.rbegin(); it != mice.rend(); ++it) {
        auto* mouse = dynamic_cast<Mouse*>(it->get());
        // The pause list can hold other nodes too, and a struck mouse stays in it until its die
        // animation is over; neither may be hit.
        if (mouse == nullptr || mouse->getMouseState() != MOUSESTATE_RUNNING) {
            continue;
        }
        // The loop does not stop at the first hit, so one strike takes every running mouse that
        // touches the band.
        if (band.intersectsRect(mouse->collisionRect())) {
            hitMouse(mouse);
        } else {
            tools->playEffect(LANE_THUMPS[selectedLane_]);
        }
    }
}

void MiniHitMouseScene::hitMouse(Mouse* mouse)
{
    // Stops the run together with the escape at its end; otherwise a struck mouse could still cost
    // time. It must come before the fallback action below is started, or it would stop that as
    // well.
    mouse->stopAllActions();
    mouse->setMouseState(MOUSESTATE_DYING);
    mouse->playDieAnimation();
    // The end of the die movement and the 2 second fallback both lead to removeDeadMouse;
    // whichever comes first cancels the other.
    mouse->getAnimation()->setMovementEventCallFunc(
        [this, mouse](engine::armature::Armature*, engine::armature::MovementEventType type, const std::string&) {
            if (type != engine::armature::MovementEventType::START) {
                removeDeadMouse(mouse);
            }
        });
    mouse->runAction(engine::Sequence::create({engine::DelayTime::create(DIE_FALLBACK_SECONDS),
                                               engine::CallFunc::create([this, mouse] { removeDeadMouse(mouse); })}));
    MiniGTools* tools = MiniGTools::getInstance();
    tools->playEffect(EFFECT_MUSIC_HITMOUSE);
    // Read while the mouse is still on the panel, since its world position depends on its parent.
    const engine::Vec2 at = worldPositionOf(mouse);
    startParticles(burstBatch_, BURST_PARTICLES, at);
    startParticles(starBatch_, STAR_PARTICLES, at);
    tools->playEffect(EFFECT_MUSIC_COIN2);
    dropCoins(at, mouse->getCoins(), worldPositionOf(labelCoin_));
}

void MiniHitMouseScene::removeDeadMouse(Mouse* mouse)
{
    // Called from the mouse's own callbacks: it must outlive them.
    const engine::RefPtr<Mouse> keep(mouse);
    // Clearing the callback and the fallback action makes the removal happen once per mouse.
    mouse->getAnimation()->setMovementEventCallFunc(nullptr);
    mouse->stopAllActions();
    mouse->removeFromParent();
    removeFromPauseList(mouse);
}

void MiniHitMouseScene::startParticles(engine::particles::ParticleBatchNode* batch, const char* file, engine::Vec2 at)
{
    if (batch == nullptr) {
        return;
    }
    if (engine::particles::ParticleSystem* effect = engine::particles::ParticleSystem::create(file)) {
        // Finished effects leave the batch by themselves, so hits do not pile up nodes in it.
        effect->setAutoRemoveOnFinish(true);
        // The point arrives in world coordinates and the effect needs it in those of its parent,
        // the batch.
        effect->setPosition(batch->convertToNodeSpace(at));
        batch->addChild(effect);
    }
}

// ----- coins and clocks -----

void MiniHitMouseScene::showEscapeClock(const Mouse& mouse)
{
    engine::Sprite* clock = engine::Sprite::create(CLOCK_PICTURE);
    clock->setAnchorPoint({1.0f, 0.5f});
    // Needs the mouse still attached to its parent, so the caller shows the clock before it
    // removes the mouse.
    clock->setPosition(convertToNodeSpace(MiniGTools::toWorldPoint(&mouse)));
    addChild(clock, FLYER_Z_ORDER);
    const engine::Size size = clock->getContentSize();
    const auto type = static_cast<std::size_t>(mouse.getMouseType());
    if (engine::Sprite* digits = engine::Sprite::createWithSpriteFrameName(PENALTY_FRAMES[type])) {
        digits->setAnchorPoint({0.0f, 0.5f});
        // The digits start a tenth of the clock's width beyond its right edge: for a 40 wide clock
        // at x = 44, level with its middle.
        digits->setPosition(CLOCK_DIGITS_X * size.width, 0.5f * size.height);
        digits->setScale(CLOCK_DIGITS_SCALE);
        clock->addChild(digits);
    }
    // Copied out because the mouse is removed long before the callback below needs the value.
    const int penalty = mouse.getPenaltySeconds();
    // The sideways part is 0 and the vertical part lies between -130 and -71; the height drawn
    // next is 70 to 129.
    const engine::Vec2 jump(0.0f, static_cast<float>(MiniRandom::below(60) - 130));
    const auto height = static_cast<float>(MiniRandom::below(60) + 70);
    flyToCounter(clock, jump, height, worldPositionOf(labelTime_), [this, penalty] {
        // The seconds go in this callback, not at the moment of escape. With 3 s left a penalty of
        // 5 leaves 0, and the next tick ends the game.
        timeLeft_ = std::max(0, timeLeft_ - penalty);
        refresh();
        MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_DECREASETIME);
    });
}

void MiniHitMouseScene::onMouseFinishAction(Mouse* mouse)
{
    // Runs inside the mouse's own action sequence, so this reference keeps the mouse alive after
    // the panel and the pause list have let go of it.
    const engine::RefPtr<Mouse> keep(mouse);
    MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_ESCAPE);
    showEscapeClock(*mouse);
    mouse->stopAllActions();
    mouse->removeFromParent();
    removeFromPauseList(mouse);
}
