#include "game/minigames/MiniLoadingLayer.h"

#include "engine/core/core.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MiniLayout.h"
#include "game/platform/QorJni.h"

#include <string>

namespace {

constexpr const char* TICK_KEY = "tick";
constexpr const char* FINISH_KEY = "onFinishLoadingCallbakc";
constexpr int DOT_STEPS = 4;

} // namespace

engine::Scene* MiniLoadingLayer::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (MiniLoadingLayer* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

MiniLoadingLayer* MiniLoadingLayer::create()
{
    return engine::createAutoreleased<MiniLoadingLayer>();
}

void MiniLoadingLayer::onEnter()
{
    engine::Layer::onEnter();
    // A node can enter the running scene more than once; the flag prevents a second layout and a
    // second pair of timers.
    if (!built_) {
        built_ = true;
        buildUI();
    }
}

void MiniLoadingLayer::buildUI()
{
    engine::ui::Widget* root = MiniLayout::load(this, LAYOUT_FILE);
    MiniLayout::stretchOverScreen(MiniLayout::find(root, "Image_Bg"));
    const engine::Size screen = MiniLayout::screenSize();
    MiniGTools* tools = MiniGTools::getInstance();
    if (engine::ui::Widget* loading = MiniLayout::find(root, "Image_Loading")) {
        // With an ad the picture moves down to leave the middle of the screen to it.
        const bool withAd = tools->isNativeAdLoaded();
        // On a 960 high screen the picture sits at y 240 with an ad and at 480 without.
        loading->setPosition(0.5f * screen.width, (withAd ? 0.25f : 0.5f) * screen.height);
        if (withAd) {
            tools->showLoadingNativeAd();
        }
    }
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        // Widget names count from 1 while the array counts from 0. The dots stay hidden until the
        // second tick.
        dots_[i] = MiniLayout::find(root, "Image_Loading_Dot" + std::to_string(i + 1));
        if (dots_[i] != nullptr) {
            dots_[i]->setVisible(false);
        }
    }
    QorJni::getInstance()->hideBannerAD();
    schedule([this](float dt) { tick(dt); }, TICK_INTERVAL, TICK_KEY);
    scheduleOnce([this](float dt) { onFinishLoadingCallbakc(dt); }, LOADING_SECONDS, FINISH_KEY);
}

void MiniLoadingLayer::tick(float)
{
    // Steps run 0, 1, 2, 3 and show that many dots, so step 2 shows the first two; at 0.2 s a tick
    // the cycle repeats every 0.8 s.
    const int step = tickCount_ % DOT_STEPS;
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        if (dots_[i] != nullptr) {
            dots_[i]->setVisible(step > static_cast<int>(i));
        }
    }
    ++tickCount_;
}

void MiniLoadingLayer::onFinishLoadingCallbakc(float)
{
    // The dots go on until the mini-games' content has arrived: never a missing picture.
    if (QorJni::getInstance()->IsContentPending()) {
        scheduleOnce([this](float dt) { onFinishLoadingCallbakc(dt); }, CONTENT_POLL_SECONDS, FINISH_KEY);
        return;
    }
    unschedule(TICK_KEY);
    MiniGTools::getInstance()->hideNativeAd();
    MiniGameArea::showList();
}

void MiniLoadingLayer::onExit()
{
    // These are plain pointers into the widget tree and own nothing; tick() skips the cleared
    // ones.
    dots_.fill(nullptr);
    QorJni::getInstance()->showBannerAD();
    engine::Layer::onExit();
}
