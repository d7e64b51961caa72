/*
 * Runs a shell game in rounds: a cat is dealt into a box, the boxes trade slots, and one tap
 * decides between the next round and game over. Control passes along a chain of timed steps, each
 * of which schedules the next: the count-down, createBoxWave, repeated randomSwapeBox and
 * afterSwap, then a wait for the tap, which leads to pick and back to createBoxWave. The base
 * class's pause list doubles as the list of boxes in play, and a box's target is the slot it
 * stands on or moves to. The game phase is the gate that keeps taps out except between the last
 * swap and the pick.
 */
#include "game/minigames/MiniFindCatScene.h"

#include "engine/core/core.h"
#include "engine/render/render.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniLayout.h"
#include "game/minigames/MiniRandom.h"
#include "game/platform/QorJni.h"

#include <algorithm>
#include <string>

namespace {

// Rows are found by position, level 1 first, so their order must match the level numbers they
// carry. Level 16, for example, has four boxes, six swaps of 0.3 s (1.8 s of shuffling) and four
// coins.
const std::array<CatLevelData, MiniFindCatScene::LEVEL_COUNT> catLevelDatas = {{
    {1, 2, 1, 0.75f, 1}, {2, 2, 2, 0.75f, 1}, {3, 2, 3, 0.75f, 1}, {4, 2, 3, 0.75f, 2}, {5, 2, 4, 0.75f, 2},
    {6, 3, 4, 0.5f, 2},  {7, 3, 4, 0.5f, 3},  {8, 3, 5, 0.5f, 3},  {9, 3, 5, 0.5f, 3},  {10, 3, 5, 0.5f, 3},
    {11, 3, 5, 0.5f, 3}, {12, 3, 5, 0.5f, 3}, {13, 3, 5, 0.5f, 3}, {14, 3, 6, 0.5f, 3}, {15, 3, 6, 0.5f, 3},
    {16, 4, 6, 0.3f, 4}, {17, 4, 6, 0.3f, 4}, {18, 4, 6, 0.3f, 4}, {19, 4, 7, 0.3f, 4}, {20, 4, 7, 0.3f, 4},
    {21, 4, 7, 0.3f, 4}, {22, 4, 7, 0.3f, 4}, {23, 4, 7, 0.3f, 4}, {24, 4, 7, 0.3f, 4}, {25, 4, 7, 0.3f, 4},
    {26, 4, 8, 0.3f, 4}, {27, 4, 8, 0.3f, 4}, {28, 4, 8, 0.3f, 4}, {29, 4, 8, 0.3f, 4}, {30, 4, 8, 0.3f, 5},
}};
// Slots 0 and 1 are the front row: drawn in front and hit-tested first.
constexpr std::array<int, MiniFindCatScene::MAX_BOXES> SLOT_Z_ORDERS = {2, 2, 1, 1};
constexpr std::array<int, MiniFindCatScene::MAX_BOXES> CHECK_SEQUENCE = {0, 1, 2, 3};
constexpr int HOLDER_Z_ORDER = 10;
constexpr int COUNT_DOWN_BOXES_Z_ORDER = 9;
constexpr float HOLDER_SCALE_SECONDS = 0.2f;
constexpr float SHOW_CAT_SECONDS = 2.0f;
constexpr float RESULT_SECONDS = 2.0f;
constexpr float REVEAL_DELAY = 0.5f;
constexpr float COIN_HIDDEN_SECONDS = 0.5f;
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.2f;

// Scaling is about the screen's centre, so it draws the slots inwards as well as shrinking the
// boxes: at 0.9 a slot at 0.25 of the width appears at 0.5 - 0.9 * 0.25 = 0.275.
float holderScaleFor(int boxCount)
{
    return boxCount <= 2 ? 1.0f : boxCount == 3 ? 0.9f : 0.8f;
}

} // namespace

engine::Scene* MiniFindCatScene::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (MiniFindCatScene* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

MiniFindCatScene* MiniFindCatScene::create()
{
    return engine::createAutoreleased<MiniFindCatScene>();
}

// The index must be set before init, because createUI writes the target that getTarget looks up by
// it. The animation files are loaded here too, ahead of the first Box::create.
MiniFindCatScene::MiniFindCatScene()
{
    setGameIndex(GAME_INDEX);
    preLoadResource();
}

void MiniFindCatScene::preLoadResource()
{
    engine::render::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SPRITE_SHEET);
    engine::armature::ArmatureDataManager::getInstance().addArmatureFileInfo(ARMATURE_FILE);
}

bool MiniFindCatScene::init()
{
    if (!MiniBaseLayer::init()) {
        return false;
    }
    createUI();
    return true;
}

const CatLevelData& MiniFindCatScene::levelData(int level)
{
    // Clamped at both ends: level 0 reads row 0, and level 31 reads row 29, the record of level
    // 30.
    return catLevelDatas[static_cast<std::size_t>(std::clamp(level, 1, LEVEL_COUNT) - 1)];
}

void MiniFindCatScene::createUI()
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
        // Taken after the button has been moved to the screen's edge; earlier it would store the
        // layout's own position.
        setPauseButtonPosition(MiniGTools::toWorldPoint(pause));
    }
    if (engine::ui::Widget* background = MiniLayout::find(root, "Image_Bg")) {
        const engine::Size size = background->getContentSize();
        background->setPosition(0.5f * screen.width, 0.5f * screen.height);
        // The guard avoids dividing by zero. Width and height scale separately, so the picture
        // fills the screen even if its proportions change.
        if (size.width > 0.0f && size.height > 0.0f) {
            background->setScaleX(screen.width / size.width);
            background->setScaleY(screen.height / size.height);
        }
    }
    labelRound_ = MiniLayout::findAs<engine::ui::Text>(root, "Label_Round");
    labelCoin_ = MiniLayout::findAs<engine::ui::Text>(root, "Label_Coin");
    if (auto* target = MiniLayout::findAs<engine::ui::Text>(root, "Label_Target")) {
        target->setString(std::to_string(getTarget()));
    }
    // The holder covers the screen and scales about its centre.
    boxHolder_ = engine::Node::create();
    // With the screen's size, the holder's own coordinates match the screen's at scale 1, so slots
    // can be given as fractions of the screen.
    boxHolder_->setContentSize(screen);
    boxHolder_->setAnchorPoint({0.5f, 0.5f});
    boxHolder_->setPosition(0.5f * screen.width, 0.5f * screen.height);
    addChild(boxHolder_, HOLDER_Z_ORDER);

    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_.get(),
                                                                                                this);
    // Comes last because it writes to the labels found above, and the deal that follows the
    // count-down needs the holder.
    startGame();
}

void MiniFindCatScene::refresh()
{
    if (labelRound_ != nullptr) {
        labelRound_->setString(std::to_string(round_));
    }
    if (labelCoin_ != nullptr) {
        labelCoin_->setString(std::to_string(getScore()));
    }
}

void MiniFindCatScene::restartGame()
{
    // The base call goes first, while this scene's volumes and sounds are still there to be put
    // right. The new scene carries nothing over and begins at level 1 with no coins.
    MiniBaseLayer::restartGame();
    engine::Director::getInstance().replaceScene(createScene());
}

void MiniFindCatScene::runAfter(float seconds, std::function<void()> then)
{
    // The wait is an action of this layer, so it is held up whenever the layer's actions are
    // paused.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))}));
}

void MiniFindCatScene::startGame()
{
    // This runs during init, so a setNextLevel call counts only if made afterwards, before the
    // count-down ends.
    nextLevel_ = 1;
    round_ = 1;
    setScore(0);
    setGamePhase(PHASE_SHUFFLING);
    refresh();
    const engine::Size screen = MiniLayout::screenSize();
    // The two empty boxes stand where a two-box level will deal its own. They share one parent so
    // that a single removal by tag clears both, and they stay out of the pause list, so
    // getBoxByIndex cannot find them.
    engine::Node* waiting = engine::Node::create();
    waiting->setTag(COUNT_DOWN_LAYER_TAG);
    for (const float x : {0.25f, 0.75f}) {
        if (Box* box = Box::create(ARMATURE_NAME, BOXSTATE_EMPTY)) {
            box->setPosition(x * screen.width, 0.4f * screen.height);
            box->playInitAnimation();
            waiting->addChild(box);
        }
    }
    addChild(waiting, COUNT_DOWN_BOXES_Z_ORDER);
    runCountDown(EFFECT_MUSIC_CATBG, nullptr, [this] {
        removeChildByTag(COUNT_DOWN_LAYER_TAG);
        createBoxWave();
    });
}

// ----- dealing and shuffling -----

void MiniFindCatScene::setSlots(int boxCount)
{
    const engine::Size s = MiniLayout::screenSize();
    // Slots 0 and 1 are the lower pair when there is a second row, which the drawing and hit-test
    // orders rely on. Slots not in use stay at the origin.
    switch (boxCount) {
    case 2:
        points_ = {{{0.25f * s.width, 0.4f * s.height}, {0.75f * s.width, 0.4f * s.height}, {}, {}}};
        break;
    case 3:
        points_ = {{{0.25f * s.width, 0.2f * s.height},
                    {0.75f * s.width, 0.2f * s.height},
                    {0.5f * s.width, 0.6f * s.height},
                    {}}};
        break;
    default:
        points_ = {{{0.2f * s.width, 0.2f * s.height},
                    {0.8f * s.width, 0.2f * s.height},
                    {0.2f * s.width, 0.6f * s.height},
                    {0.8f * s.width, 0.6f * s.height}}};
        break;
    }
}

engine::Vec2 MiniFindCatScene::getSlotPoint(int slot) const
{
    return points_[static_cast<std::size_t>(std::clamp(slot, 0, MAX_BOXES - 1))];
}

Box* MiniFindCatScene::getBoxByIndex(int slot) const
{
    for (const engine::RefPtr<engine::Node>& node : getPauseList()) {
        auto* box = dynamic_cast<Box*>(node.get());
        if (box != nullptr && box->getTarget() == slot) {
            return box;
        }
    }
    return nullptr;
}

void MiniFindCatScene::createBoxWave()
{
    // Walks a copy because removeFromPauseList changes the list itself; the copy's references also
    // keep each box alive between the two calls.
    for (const engine::RefPtr<engine::Node>& node : std::vector<engine::RefPtr<engine::Node>>(getPauseList())) {
        node->removeFromParent();
        removeFromPauseList(node.get());
    }
    // The round number keeps counting past the table, so the label can show 31 while the settings
    // remain those of level 30.
    round_ = nextLevel_;
    const CatLevelData& level = levelData(round_);
    boxCount_ = std::clamp(level.boxCount, 2, MAX_BOXES);
    swapCount_ = level.swapCount;
    swapSeconds_ = level.swapSeconds;
    setSlots(boxCount_);
    boxHolder_->runAction(engine::ScaleTo::create(HOLDER_SCALE_SECONDS, holderScaleFor(boxCount_)));

    // This is the slot at the deal and does not follow the cat through the swaps; pick goes by the
    // box's own state instead.
    catSlot_ = MiniRandom::below(boxCount_);
    for (int slot = 0; slot < boxCount_; ++slot) {
        Box* box = Box::create(ARMATURE_NAME, slot == catSlot_ ? BOXSTATE_CAT : BOXSTATE_EMPTY);
        if (box == nullptr) {
            continue;
        }
        // Named for what it holds, so scripts and tests can reach a box as a child sees it.
        box->setName(slot == catSlot_ ? "Box_Cat" : "Box_Empty");
        box->setTarget(slot);
        box->setPosition(getSlotPoint(slot));
        boxHolder_->addChild(box, SLOT_Z_ORDERS[static_cast<std::size_t>(slot)]);
        addToPauseList(box);
        box->playInitAnimation();
    }
    setGamePhase(PHASE_SHUFFLING);
    catFound_ = false;
    swapsDone_ = 0;
    refresh();
    runAfter(SHOW_CAT_SECONDS, [this] { randomSwapeBox(); });
    ++nextLevel_;
}

void MiniFindCatScene::randomSwapeBox()
{
    // The first swap takes the cat's box, so the cat moves even on level 1, which has a single
    // swap.
    const int a = swapsDone_ == 0 ? catSlot_ : MiniRandom::below(boxCount_);
    int b = MiniRandom::below(boxCount_);
    for (int draw = 1; b == a && draw < SECOND_BOX_DRAWS; ++draw) {
        b = MiniRandom::below(boxCount_);
    }
    // If all the draws hit the same slot, the next one is used, wrapping round: slot 3 of four
    // boxes pairs with slot 0.
    if (b == a) {
        b = (a + 1) % boxCount_;
    }
    Box* first = getBoxByIndex(a);
    Box* second = getBoxByIndex(b);
    ++swapsDone_;
    // A missing box costs this swap, not the round.
    if (first != nullptr && second != nullptr) {
        for (Box* box : {first, second}) {
            // A box still on its way lands on its slot first.
            box->stopAllActions();
            box->setPosition(getSlotPoint(box->getTarget()));
            box->setLocalZOrder(SLOT_Z_ORDERS[static_cast<std::size_t>(box->getTarget())]);
        }
        // Targets change only after both boxes are set down on their old slots, and before the
        // moves, which read the target as the destination. A box going from slot 0 to slot 2 drops
        // from z-order 2 to 1 as it sets off, while its partner rises to 2 and passes in front.
        first->setTarget(b);
        second->setTarget(a);
        for (Box* box : {first, second}) {
            box->runAction(engine::MoveTo::create(swapSeconds_, getSlotPoint(box->getTarget())));
            box->setLocalZOrder(SLOT_Z_ORDERS[static_cast<std::size_t>(box->getTarget())]);
        }
    }
    // The wait is as long as the move, so the next swap may start just as a box is due to arrive.
    runAfter(swapSeconds_, [this] { afterSwap(); });
}

void MiniFindCatScene::afterSwap()
{
    // The count is checked after a swap, so a level makes at least one swap whatever its record
    // says.
    if (swapsDone_ < swapCount_) {
        randomSwapeBox();
        return;
    }
    // Taps count from here on, even while the boxes are still pulsing.
    setGamePhase(PHASE_PICKING);
    for (const engine::RefPtr<engine::Node>& box : getPauseList()) {
        box->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(PULSE_SECONDS, PULSE_SCALE), engine::ScaleTo::create(PULSE_SECONDS, 1.0f)}));
    }
}

// ----- the pick -----

bool MiniFindCatScene::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (getState() != STATE_PLAYING || getGamePhase() != PHASE_PICKING) {
        return false;
    }
    // Boxes stand in the holder's space, which is scaled down for three and four boxes.
    const engine::Vec2 at = boxHolder_->convertToNodeSpace(touch->getLocation());
    // The first hit ends the search, so where boxes overlap the front row wins and a tap picks one
    // box at most.
    for (const int slot : CHECK_SEQUENCE) {
        Box* box = getBoxByIndex(slot);
        if (box != nullptr && box->collisionRect().containsPoint(at)) {
            pick(box);
            break;
        }
    }
    // A tap that misses the boxes is still claimed, and the phase stays open for another try.
    return true;
}

void MiniFindCatScene::pick(Box* box)
{
    // Closing the phase first makes this the only pick of the deal, so the result below is
    // scheduled once.
    setGamePhase(PHASE_SHUFFLING);
    box->setSelected(true);
    MiniGTools* tools = MiniGTools::getInstance();
    if (box->getState() == BOXSTATE_EMPTY) {
        box->playOpenWrongAnimation(0.0f);
        tools->playEffect(EFFECT_MUSIC_JUNK);
        // After a wrong pick the other boxes open half a second later, which shows where the cat
        // was. The selected mark keeps the tapped box from opening twice.
        for (const engine::RefPtr<engine::Node>& node : getPauseList()) {
            auto* other = dynamic_cast<Box*>(node.get());
            if (other != nullptr && !other->isSelected()) {
                other->playOpenAnimation(REVEAL_DELAY);
            }
        }
    } else {
        box->playOpenAnimation(0.0f);
        catFound_ = true;
        tools->playEffect(EFFECT_MUSIC_CATMIAOMIAO);
        // The score rises coin by coin as they land, not at the tap. The first nine levels give 18
        // coins and the tenth makes 21; passing the target does not stop the rounds.
        dropCoins(MiniGTools::toWorldPoint(box), levelData(round_).coins, MiniGTools::toWorldPoint(labelCoin_),
                  COIN_HIDDEN_SECONDS, [] { MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_COIN2); });
    }
    // The delay leaves time to see the opened boxes. The outcome is read when it ends, and
    // catFound_ still holds this pick because only the next deal clears it.
    runAfter(RESULT_SECONDS, [this] {
        if (catFound_) {
            createBoxWave();
        } else {
            showGameOverPanel();
        }
    });
}
