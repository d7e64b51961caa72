#include "game/minigames/MiniBaseLayer.h"

#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/data/GrownUpSettings.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MiniGameInfo.h"
#include "game/minigames/MiniLayout.h"
#include "game/minigames/MiniRandom.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* LOG_TAG = "MiniBaseLayer";
// One picture for each step, so COUNT_DOWN_STEPS must match the number of entries; the last entry
// belongs to the go step.
constexpr const char* COUNT_DOWN_PICTURES[] = {"Minigames/Common/countdown_03.png", "Minigames/Common/countdown_02.png",
                                               "Minigames/Common/countdown_01.png",
                                               "Minigames/Common/countdown_go.png"};
constexpr int COUNT_DOWN_STEPS = 4;
constexpr float COUNT_DOWN_WAIT = 0.6f;
constexpr float COUNT_DOWN_SCALE = 4.0f;
constexpr float COUNT_DOWN_SHRINK = 0.5f;
constexpr float COUNT_DOWN_FADE = 0.5f;
constexpr float COUNT_DOWN_LINGER = 0.5f;
constexpr int FLYER_Z_ORDER = 10;
constexpr const char* COIN_PICTURE = "Minigames/Common/ui_minigame_floor_stars.png";
constexpr float FLY_JUMP_SECONDS = 1.0f;
constexpr float FLY_WAIT_SECONDS = 0.3f;
constexpr float FLY_SECONDS = 0.5f;
constexpr float FLY_END_SCALE = 0.2f;
constexpr float AD_BOTTOM_GAP = 5.0f;

engine::audio::AudioEngine& audio()
{
    return engine::audio::AudioEngine::getInstance();
}

// Length of one of the three scale steps in delayShowNode, so a normal pop takes 3 x 0.1 = 0.3 s
// once its delay is over.
float stepSeconds(MINI_FORM_SHOW_SPEED speed)
{
    switch (speed) {
    case MINI_FORM_SHOW_SPEED_FAST:
        return 0.05f;
    case MINI_FORM_SHOW_SPEED_SLOW:
        return 0.15f;
    default:
        return 0.1f;
    }
}

void popIn(engine::Node* node, float delay)
{
    MiniBaseLayer::delayShowNode(node, delay, MINI_FORM_SHOW_SPEED_NORMAL);
}

void setText(engine::Node* root, const char* name, const std::string& text)
{
    // A label that is not found is skipped, so a panel still opens without it.
    if (auto* label = MiniLayout::findAs<engine::ui::Text>(root, name)) {
        label->setString(text);
    }
}

void setVisibleIfAny(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

} // namespace

MiniBaseLayer::MiniBaseLayer() = default;

MiniBaseLayer::~MiniBaseLayer()
{
    // The listener's callback holds a bare this and its registration is not tied to the node, so
    // it must be given up before the layer is gone.
    MiniLayout::forget(keyListener_.get());
}

void MiniBaseLayer::onEnter()
{
    engine::Layer::onEnter();
    setKeyboardEnabled(true);
}

void MiniBaseLayer::onExit()
{
    setKeyboardEnabled(false);
    engine::Layer::onExit();
}

void MiniBaseLayer::setKeyboardEnabled(bool enabled)
{
    // Giving up the old listener first keeps a second enabling call from leaving two registrations
    // that would both answer a key.
    MiniLayout::forget(keyListener_.get());
    keyListener_ = nullptr;
    if (!enabled) {
        return;
    }
    keyListener_ = engine::EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    // Not tied to the layer: pausing the layer would pause the key that resumes it.
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(keyListener_.get(), 1);
}

void MiniBaseLayer::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    if (key != engine::KeyCode::BACK) {
        return;
    }
    // The back key switches between playing and paused; in any other state it leaves the game.
    switch (state_) {
    case STATE_PLAYING:
        showPausePanel();
        break;
    case STATE_PAUSED:
        resumeGame();
        break;
    default:
        quitGame();
        break;
    }
}

void MiniBaseLayer::delayShowNode(engine::Node* node, float delay, MINI_FORM_SHOW_SPEED speed)
{
    if (node == nullptr) {
        return;
    }
    const float step = stepSeconds(speed);
    // Stops whatever the node was running, so an earlier pop cannot go on changing the scale
    // alongside this one.
    node->stopAllActions();
    // Keeps the node unseen during the delay. It then overshoots to 1.3, dips to 0.9 and settles
    // at 1.0, whatever scale it had before.
    node->setScale(0.0f);
    node->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), engine::ScaleTo::create(step, 1.3f),
                                  engine::ScaleTo::create(step, 0.9f), engine::ScaleTo::create(step, 1.0f)}));
}

int MiniBaseLayer::getTarget() const
{
    const MiniGameInfo* info = MiniGameInfo::find(gameIndex_);
    if (info == nullptr) {
        return 0;
    }
    return GrownUpSettings::getMiniGames() == GrownUpSettings::MiniGames::EASIER ? info->easierTarget : info->target;
}

// ----- pausing -----

void MiniBaseLayer::pauseMiniGame()
{
    // A second pause would save the volumes it set to 0 itself, and sound would never come back.
    if (!paused_) {
        paused_ = true;
        savedMusicVolume_ = audio().getBackgroundMusicVolume();
        savedEffectsVolume_ = audio().getEffectsVolume();
    }
    audio().setBackgroundMusicVolume(0.0f);
    audio().setEffectsVolume(0.0f);
    pause();
    // Nodes that have to stop together with the layer must have been registered through
    // addToPauseList.
    for (const engine::RefPtr<engine::Node>& node : pauseList_) {
        node->pause();
    }
    state_ = STATE_PAUSED;
}

void MiniBaseLayer::resumeMiniGame()
{
    // Has to come before paused_ is cleared, because restoreVolumes does nothing once the flag is
    // false.
    restoreVolumes();
    paused_ = false;
    resume();
    for (const engine::RefPtr<engine::Node>& node : pauseList_) {
        node->resume();
    }
    state_ = STATE_PLAYING;
    MiniGTools::getInstance()->hideNativeAd();
}

void MiniBaseLayer::restoreVolumes()
{
    // Without a pause no volumes have been saved, and writing the saved fields would overwrite the
    // live ones.
    if (paused_) {
        audio().setBackgroundMusicVolume(savedMusicVolume_);
        audio().setEffectsVolume(savedEffectsVolume_);
    }
}

void MiniBaseLayer::addToPauseList(engine::Node* node)
{
    if (node != nullptr) {
        // The RefPtr keeps a listed node alive until it is taken off the list or the layer is
        // destroyed. A node added twice is listed twice, and one removeFromPauseList call drops
        // both entries.
        pauseList_.emplace_back(node);
    }
}

void MiniBaseLayer::removeFromPauseList(engine::Node* node)
{
    std::erase_if(pauseList_, [node](const engine::RefPtr<engine::Node>& listed) { return listed.get() == node; });
}

// ----- panels -----

engine::ui::Widget* MiniBaseLayer::openPanel(const char* path, bool adAllowed, engine::ui::Widget** board)
{
    // `board` is not written when the load fails, so callers start it at null and test the
    // returned panel first.
    engine::ui::Widget* panel = MiniLayout::load(nullptr, path);
    if (panel == nullptr) {
        return nullptr;
    }
    const engine::Size screen = MiniLayout::screenSize();
    panel->setContentSize(screen);
    // The panel is as large as the screen and swallows touches, which keeps them from the game
    // beneath while it is open.
    panel->setTouchEnabled(true);
    panel->setSwallowTouches(true);
    if (engine::ui::Widget* center = MiniLayout::find(panel, "Img_Center")) {
        center->setPosition(0.5f * screen.width, 0.5f * screen.height);
    }
    *board = MiniLayout::find(panel, "Panel_Board");
    if (*board != nullptr) {
        (*board)->setCascadeOpacityEnabled(false);
    }
    engine::ui::Widget* top = MiniLayout::find(panel, "Panel_Board_Top");
    engine::ui::Widget* bottom = MiniLayout::find(panel, "Panel_Board_Bottom");
    if (adAllowed && *board != nullptr && top != nullptr && bottom != nullptr) {
        // The ad covers the board; its top and bottom strips move out above and below it.
        top->setPositionY((*board)->getContentSize().height);
        // A strip 120 high goes to y = -5 - 120 = -125, which leaves a gap of 5 under the board if
        // the strip is anchored at its lower edge.
        bottom->setPositionY(-AD_BOTTOM_GAP - bottom->getContentSize().height);
    }
    return panel;
}

void MiniBaseLayer::addPanel(engine::ui::Widget* panel, engine::ui::Widget* board, bool adAllowed)
{
    // With a parent at hand the panel becomes a sibling of this layer, so it does not hang under
    // the node that pauseMiniGame has paused.
    engine::Node* scene = getParent() != nullptr ? getParent() : this;
    scene->addChild(panel, PANEL_Z_ORDER);
    if (adAllowed && board != nullptr) {
        // The wait is an action of the board itself, so it ends with the board and the captured
        // pointer is not used after that.
        board->runAction(engine::Sequence::create(
            {engine::DelayTime::create(AD_DELAY),
             engine::CallFunc::create([board] { MiniGTools::getInstance()->showNativeAd(board); })}));
    }
}

void MiniBaseLayer::removePanel(engine::ui::Widget*& panel)
{
    // The pointer is taken by reference so that the member is cleared too; callers may pass one
    // that is already null.
    if (panel != nullptr) {
        panel->removeFromParent();
        panel = nullptr;
    }
}

void MiniBaseLayer::showPausePanel()
{
    // Without this check a pause request after the end would turn a finished game back into a
    // paused one, which could then be resumed.
    if (state_ != STATE_PLAYING) {
        return;
    }
    pauseMiniGame();
    state_ = STATE_PAUSED;
    removePanel(pausePanel_);

    MiniGTools* tools = MiniGTools::getInstance();
    const bool randomPop = tools->isShowRandomPopAvailable();
    // The rejection counts only when a random pop is available: then it keeps a loaded ad away.
    // Without a random pop, a loaded ad is enough.
    const bool adAllowed =
        randomPop ? (!tools->isRejectPopAndNative() && tools->isNativeAdLoaded()) : tools->isNativeAdLoaded();
    engine::platform::logf(LOG_TAG, "===========   bIsShowNative=%d ,  bIsShowNative=%d   ,  ==================",
                           randomPop ? 1 : 0, adAllowed ? 1 : 0);

    engine::ui::Widget* board = nullptr;
    pausePanel_ = openPanel(PAUSE_LAYOUT, adAllowed, &board);
    // The game is already paused here, so without a panel the back key can still resume it.
    if (pausePanel_ == nullptr) {
        return;
    }
    engine::ui::Widget* restart = MiniLayout::find(board, "Button_Restart");
    engine::ui::Widget* quit = MiniLayout::find(board, "Button_Quit");
    engine::ui::Widget* close = MiniLayout::find(board, "Button_Close");
    MiniLayout::onReleased(restart, [this] { restartGame(); });
    MiniLayout::onReleased(quit, [this] { quitGame(); });
    MiniLayout::onReleased(close, [this] { resumeGame(); });
    // The stored position is in world coordinates, while the button is placed in the space of its
    // own parent, so it has to be converted.
    if (close != nullptr && close->getParent() != nullptr) {
        // The close button covers the game's pause button.
        close->setPosition(close->getParent()->convertToNodeSpace(pauseButtonPosition_));
    }
    popIn(MiniLayout::find(pausePanel_, "Img_Title"), 0.2f);
    popIn(restart, 0.6f);
    popIn(quit, 0.6f);
    popIn(close, 0.8f);
    addPanel(pausePanel_, board, adAllowed);
}

void MiniBaseLayer::showGameOverPanel()
{
    removePanel(gameOverPanel_);
    removePanel(pausePanel_);
    gamePhase_ = GAME_PHASE_OVER;
    state_ = STATE_OVER;
    refresh();

    MiniGTools* tools = MiniGTools::getInstance();
    const bool adAllowed = !tools->isRejectPopAndNative() && tools->isNativeAdLoaded();
    engine::platform::logf(LOG_TAG, "===========   bIsShowPop=%d ,  bIsShowNative=%d   ,  ==================", 1,
                           adAllowed ? 1 : 0);

    engine::ui::Widget* board = nullptr;
    gameOverPanel_ = openPanel(GAME_OVER_LAYOUT, adAllowed, &board);
    if (gameOverPanel_ == nullptr) {
        return;
    }
    const bool won = isTargetReached();
    engine::platform::logf(LOG_TAG, "game %d over: score %d, target %d", gameIndex_, score_, getTarget());
    tools->playEffect(won ? EFFECT_MUSIC_GAMEWIN : EFFECT_MUSIC_GAMEOVER);

    engine::ui::Widget* panel = gameOverPanel_;
    engine::ui::Widget* title = MiniLayout::find(panel, won ? "Img_Success_Title" : "Img_Fail_Title");
    setVisibleIfAny(MiniLayout::find(panel, "Img_Success_Title"), won);
    setVisibleIfAny(MiniLayout::find(panel, "Img_Fail_Title"), !won);
    setText(panel, "Label_Ticket_1", std::to_string(score_));
    setText(panel, "Label_Ticket_2", std::to_string(score_));
    engine::ui::Widget* scoreLabel = MiniLayout::find(panel, won ? "Label_Ticket_1" : "Label_Ticket_2");
    setVisibleIfAny(MiniLayout::find(panel, "Label_Ticket_1"), won);
    setVisibleIfAny(MiniLayout::find(panel, "Label_Ticket_2"), !won);
    setText(panel, "Label_Ticket_3", std::to_string(getTarget()));

    engine::ui::Widget* retry = MiniLayout::find(panel, "Button_Retry");
    engine::ui::Widget* quit = MiniLayout::find(panel, "Button_Quit");
    MiniLayout::onReleased(retry, [this] { restartGame(); });
    MiniLayout::onReleased(quit, [this] { quitGame(); });
    if (won) {
        setVisibleIfAny(retry, false);
        if (quit != nullptr && board != nullptr) {
            quit->setPositionX(0.5f * board->getContentSize().width);
        }
    }
    popIn(title, 0.2f);
    popIn(MiniLayout::find(panel, "Img_Board_Bg"), 0.2f);
    popIn(MiniLayout::find(panel, "Img_Bonus"), 0.6f);
    popIn(scoreLabel, 0.7f);
    popIn(MiniLayout::find(panel, "Img_Target"), 0.8f);
    popIn(MiniLayout::find(panel, "Label_Ticket_3"), 0.9f);
    popIn(retry, 1.0f);
    popIn(quit, 1.0f);
    addPanel(gameOverPanel_, board, adAllowed);
}

// ----- leaving -----

void MiniBaseLayer::resumeGame()
{
    // Resuming hides the ad while the board it covers still exists; the panel is removed after
    // that.
    resumeMiniGame();
    removePanel(pausePanel_);
}

void MiniBaseLayer::restartGame()
{
    // A paused game has left the shared audio engine at volume 0, and whatever runs next would
    // stay silent. Beyond this clean-up nothing in this method starts a new round.
    restoreVolumes();
    MiniGTools* tools = MiniGTools::getInstance();
    tools->hideNativeAd();
    // The game is left: its music and effects end with it.
    tools->stopAllSound();
}

void MiniBaseLayer::quitGame()
{
    restoreVolumes();
    MiniGTools* tools = MiniGTools::getInstance();
    tools->hideNativeAd();
    setKeyboardEnabled(false);
    if (isTargetReached()) {
        tools->returnGameMainScene(MiniGameArea::RESULT_WON);
        return;
    }
    tools->stopAllSound();
    MiniGameArea::showLoadingAgain();
}

// ----- what the games share -----

void MiniBaseLayer::runCountDown(EFFECT_MUSIC music, std::function<void()> go, std::function<void()> finished)
{
    // Steps are 0.6 s apart: pictures appear at 0, 0.6, 1.2 and 1.8 s, `go` runs at 1.8 s and
    // `finished` at 2.4 s. A picture lives 0.5 + 0.5 + 0.5 = 1.5 s, so neighbours overlap and the
    // last one outlasts `finished`.
    std::vector<engine::FiniteTimeAction*> steps;
    for (int step = 0; step < COUNT_DOWN_STEPS; ++step) {
        steps.push_back(engine::CallFunc::create([this, step, music, go] {
            const engine::Size screen = MiniLayout::screenSize();
            // If the picture cannot be created, the sounds, the music and `go` still take their
            // turn.
            if (engine::Sprite* number = engine::Sprite::create(COUNT_DOWN_PICTURES[step])) {
                number->setPosition(0.5f * screen.width, 0.5f * screen.height);
                number->setScale(COUNT_DOWN_SCALE);
                addChild(number, FLYER_Z_ORDER);
                number->runAction(engine::Sequence::create(
                    {engine::ScaleTo::create(COUNT_DOWN_SHRINK, 1.0f), engine::FadeOut::create(COUNT_DOWN_FADE),
                     engine::DelayTime::create(COUNT_DOWN_LINGER), engine::RemoveSelf::create()}));
            }
            MiniGTools* tools = MiniGTools::getInstance();
            if (step < COUNT_DOWN_STEPS - 1) {
                tools->playEffect(EFFECT_MUSIC_321);
                // The music starts with the first number, not with the go step.
                if (step == 0) {
                    tools->playBgMusic(music, true);
                }
                return;
            }
            tools->playEffect(EFFECT_MUSIC_GO);
            if (go) {
                go();
            }
        }));
        steps.push_back(engine::DelayTime::create(COUNT_DOWN_WAIT));
    }
    steps.push_back(engine::CallFunc::create([finished = std::move(finished)] {
        if (finished) {
            finished();
        }
    }));
    runAction(engine::Sequence::create(steps));
}

void MiniBaseLayer::flyToCounter(engine::Node* node, engine::Vec2 jump, float jumpHeight, engine::Vec2 target,
                                 std::function<void()> landed)
{
    // The node lands after 1.0 + 0.3 + 0.5 = 1.8 s. `target` is a world position and is converted
    // once, now, so the flight does not follow a parent that moves meanwhile. The node removes
    // itself at the end whether or not the landing counted.
    node->runAction(engine::Sequence::create(
        {engine::JumpBy::create(FLY_JUMP_SECONDS, jump, jumpHeight, 1), engine::DelayTime::create(FLY_WAIT_SECONDS),
         engine::Spawn::create({engine::MoveTo::create(FLY_SECONDS, node->getParent() != nullptr
                                                                        ? node->getParent()->convertToNodeSpace(target)
                                                                        : target),
                                engine::ScaleTo::create(FLY_SECONDS, FLY_END_SCALE)}),
         engine::CallFunc::create([this, landed = std::move(landed)] {
             // What lands after the game ended changes nothing.
             if (gamePhase_ != GAME_PHASE_OVER && landed) {
                 landed();
             }
         }),
         engine::RemoveSelf::create()}));
}

void MiniBaseLayer::dropCoins(engine::Vec2 at, int count, engine::Vec2 counter, float hiddenFor,
                              std::function<void()> shown)
{
    for (int i = 0; i < count; ++i) {
        engine::Sprite* coin = engine::Sprite::create(COIN_PICTURE);
        // `at` is a world position, and the coin is a child of this layer.
        coin->setPosition(convertToNodeSpace(at));
        addChild(coin, FLYER_Z_ORDER);
        // Scatters the coins sideways and downwards: draws of 80 and 10 give a jump of (30, -120).
        const engine::Vec2 jump(static_cast<float>(MiniRandom::below(100) - 50),
                                static_cast<float>(MiniRandom::below(60) - 130));
        const auto height = static_cast<float>(MiniRandom::below(60) + 70);
        auto fly = [this, coin, jump, height, counter] {
            // The score rises by one as a coin lands, not when it is dropped, so the counter
            // climbs coin by coin.
            flyToCounter(coin, jump, height, counter, [this] {
                score_ += 1;
                refresh();
                MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_COIN1);
            });
        };
        // The flight begins within this call, and `shown` is not called because no hidden time has
        // to end.
        if (hiddenFor <= 0.0f) {
            fly();
            continue;
        }
        coin->setVisible(false);
        coin->runAction(engine::Sequence::create(
            {engine::DelayTime::create(hiddenFor), engine::CallFunc::create([coin, shown, fly] {
                 coin->setVisible(true);
                 // `shown` runs for each coin, not once for the whole drop: a count of 5 calls it
                 // five times.
                 if (shown) {
                     shown();
                 }
                 fly();
             })}));
    }
}
