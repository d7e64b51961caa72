#include "game/minigames/MiniGamePreview.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/minigames/MiniFindCatScene.h"
#include "game/minigames/MiniFishingScene.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MiniGameInfo.h"
#include "game/minigames/MiniHitMouseScene.h"
#include "game/minigames/MiniLayout.h"
#include "game/platform/QorJni.h"

engine::Scene* MiniGamePreview::createScene(int gameIndex)
{
    engine::Scene* scene = engine::Scene::create();
    if (MiniGamePreview* layer = create(gameIndex)) {
        scene->addChild(layer);
    }
    return scene;
}

MiniGamePreview* MiniGamePreview::create(int gameIndex)
{
    return engine::createAutoreleased<MiniGamePreview>(gameIndex);
}

bool MiniGamePreview::init(int gameIndex)
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Stored before createUI, which reads it to choose the pictures.
    gameIndex_ = gameIndex;
    createUI();
    return true;
}

void MiniGamePreview::createUI()
{
    engine::ui::Widget* root = MiniLayout::load(this, LAYOUT_FILE);
    QorJni::getInstance()->showBannerAD();
    const engine::Size screen = MiniLayout::screenSize();
    engine::ui::Widget* start = nullptr;
    const float topHeight = MiniLayout::placeScreenFrame(root, "Button_Start", &start);
    if (start != nullptr) {
        start->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onStartGameClick(sender, type); });
    }
    if (engine::ui::Widget* preview = MiniLayout::find(root, "Image_Preview")) {
        // Halfway up the space below the top frame: with a 960 high screen and a 100 high frame,
        // 480 - 50 = 430.
        preview->setPosition(0.5f * screen.width, 0.5f * screen.height - 0.5f * topHeight);
    }
    // For an index outside the table the pictures of the layout file are left as they are.
    if (const MiniGameInfo* info = MiniGameInfo::find(gameIndex_)) {
        if (auto* picture = MiniLayout::findAs<engine::ui::ImageView>(root, "Image_Game")) {
            picture->loadTexture(info->previewImage);
        }
        if (auto* name = MiniLayout::findAs<engine::ui::ImageView>(root, "Image_Name_Title")) {
            name->loadTexture(info->nameImage);
        }
    }
}

void MiniGamePreview::onEnter()
{
    engine::Layer::onEnter();
    keyListener_ = MiniLayout::listenBackKey(this, [] { MiniGameArea::showList(); });
}

void MiniGamePreview::onExit()
{
    MiniLayout::forget(keyListener_.get());
    keyListener_ = nullptr;
    engine::Layer::onExit();
}

// The layer comes back without a parent, so the caller has to add it to a scene. A new game needs
// a case here and a table row at the same index.
MiniBaseLayer* MiniGamePreview::createGameLayer(int gameIndex)
{
    switch (gameIndex) {
    case 0:
        return MiniHitMouseScene::create();
    case 1:
        return MiniFindCatScene::create();
    case 2:
        return MiniFishingScene::create();
    default:
        return nullptr;
    }
}

void MiniGamePreview::onStartGameClick(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TouchEventType::ENDED) {
        return;
    }
    MiniGTools* tools = MiniGTools::getInstance();
    tools->playEffect(EFFECT_MUSIC_BUTTON);
    MiniBaseLayer* game = createGameLayer(gameIndex_);
    if (game == nullptr) {
        return;
    }
    tools->preloadAllEffect();
    engine::platform::KeyValueStore::getInstance().setBoolForKey(MiniGameArea::HAS_RUN_MINIGAME, true);
    tools->noteGameStarted(gameIndex_);
    // Counted by the random play's campaigns: which games a run got to play.
    engine::platform::log("MiniGame", "starts " + MiniGameInfo::find(gameIndex_)->name);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(game);
    engine::Director::getInstance().replaceScene(scene);
}
