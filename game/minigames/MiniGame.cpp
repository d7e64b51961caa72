/*
 * Opens the mini-game area over the cake game, shows the icon list and reports how the visit
 * ended. Entry pushes one loading scene; from the list to a preview the scene is replaced instead,
 * so the area keeps a single place on the scene stack. The stored HAS_RUN_MINIGAME flag links the
 * steps: it is cleared on entry, set when a preview starts a game and read again in leaveArea to
 * choose the result.
 */
#include "game/minigames/MiniGame.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGameInfo.h"
#include "game/minigames/MiniGamePreview.h"
#include "game/minigames/MiniLayout.h"
#include "game/minigames/MiniLoadingLayer.h"
#include "game/platform/QorJni.h"

#include <string>

namespace {

constexpr int ROW_COUNT = 3;
constexpr int COLUMN_COUNT = 3;
constexpr float COLUMN_X[COLUMN_COUNT] = {0.2f, 0.5f, 0.8f};
constexpr float PRESSED_SCALE = 1.1f;

engine::platform::KeyValueStore& store()
{
    return engine::platform::KeyValueStore::getInstance();
}

} // namespace

engine::Scene* MiniGame::loadMiniGame(bool fromGame)
{
    QorJni::getInstance()->ShowUmEvent(CENSUS_EVENT);
    // A lost game comes back with fromGame false and the flag stays set, so leaving from the list
    // afterwards still counts as having played.
    if (fromGame) {
        store().setBoolForKey(HAS_RUN_MINIGAME, false);
        store().flush();
    }
    return MiniLoadingLayer::createScene();
}

bool MiniGame::openMiniGameArea()
{
    // Asked before loadMiniGame runs, so a refused second tap neither reports the event again nor
    // clears the flag of the open visit.
    if (!MiniGTools::getInstance()->beginVisit()) {
        return false;
    }
    engine::Director::getInstance().pushScene(loadMiniGame(true));
    return true;
}

engine::Scene* MiniGame::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (MiniGame* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

MiniGame* MiniGame::create()
{
    return engine::createAutoreleased<MiniGame>();
}

bool MiniGame::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    createUI();
    return true;
}

void MiniGame::createUI()
{
    engine::ui::Widget* root = MiniLayout::load(this, LAYOUT_FILE);
    QorJni::getInstance()->showBannerAD();
    const engine::Size screen = MiniLayout::screenSize();
    engine::ui::Widget* close = nullptr;
    const float topHeight = MiniLayout::placeScreenFrame(root, "Button_Close", &close);
    if (close != nullptr) {
        close->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onQuitMiniGameClick(sender, type); });
    }
    if (engine::ui::Widget* coins = MiniLayout::find(root, "Image_CoinBg")) {
        coins->setVisible(false);
    }
    if (auto* list = MiniLayout::findAs<engine::ui::ListView>(root, "ListView_Items")) {
        // The list takes the height left under the top frame: a 960 high screen with a 100 high
        // frame gives 860.
        list->setContentSize({screen.width, screen.height - topHeight});
        fillRows(list, screen.width);
    }
}

void MiniGame::fillRows(engine::ui::ListView* list, float screenWidth)
{
    // The RefPtr keeps the template row alive when removeAllItems takes it out of the list; the
    // clones are made after that.
    engine::RefPtr<engine::ui::Widget> row(MiniLayout::find(list, "Panel_Row"));
    if (!row) {
        return;
    }
    list->removeAllItems();
    for (int r = 0; r < ROW_COUNT; ++r) {
        engine::ui::Widget* clone = row->clone();
        list->pushBackCustomItem(clone);
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            auto* item = MiniLayout::findAs<engine::ui::ImageView>(clone, "Item_" + std::to_string(c + 1));
            if (item == nullptr) {
                continue;
            }
            // Row 0, column 2 gives 3 * 0 + 2 = 2, the last game. Row 1 starts at 3, for which
            // find answers null, so those items are removed from their row.
            const int game = COLUMN_COUNT * r + c;
            const MiniGameInfo* info = MiniGameInfo::find(game);
            if (info == nullptr) {
                item->removeFromParent();
                continue;
            }
            item->loadTexture(info->icon);
            item->setPositionX(COLUMN_X[c] * screenWidth);
            // The tag carries the game index to onListItemClick, which has just the sender to go
            // by.
            item->setTag(game);
            item->setTouchEnabled(true);
            item->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::TouchEventType type) { onListItemClick(sender, type); });
        }
    }
}

void MiniGame::onEnter()
{
    engine::Layer::onEnter();
    keyListener_ = MiniLayout::listenBackKey(this, [this] { leaveArea(); });
}

void MiniGame::onExit()
{
    MiniLayout::forget(keyListener_.get());
    keyListener_ = nullptr;
    engine::Layer::onExit();
}

void MiniGame::onListItemClick(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* item = dynamic_cast<engine::ui::Widget*>(sender);
    if (item == nullptr) {
        return;
    }
    switch (type) {
    case engine::ui::TouchEventType::BEGAN:
        item->setScale(PRESSED_SCALE);
        break;
    // Any movement ends the pressed look, but a release that arrives as ENDED still opens the
    // preview.
    case engine::ui::TouchEventType::MOVED:
    case engine::ui::TouchEventType::CANCELED:
        item->setScale(1.0f);
        break;
    case engine::ui::TouchEventType::ENDED:
        MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_BUTTON);
        item->setScale(1.0f);
        engine::Director::getInstance().replaceScene(MiniGamePreview::createScene(item->getTag()));
        break;
    }
}

void MiniGame::onQuitMiniGameClick(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TouchEventType::ENDED) {
        return;
    }
    MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_BUTTON);
    MiniGTools::delayEnableWidget(dynamic_cast<engine::ui::Widget*>(sender));
    leaveArea();
}

void MiniGame::leaveArea()
{
    // Dropped before leaving, so another back key press cannot come in through this listener.
    // onExit later passes a null pointer to forget, which therefore has to accept one.
    MiniLayout::forget(keyListener_.get());
    keyListener_ = nullptr;
    const bool played = store().getBoolForKey(HAS_RUN_MINIGAME, false);
    MiniGTools::getInstance()->returnGameMainScene(played ? RESULT_LOST : RESULT_NOT_PLAYED);
}
