#include "game/shell/LoadingWindow.h"

#include "engine/platform/platform.h"
#include "game/platform/SoundManage.h"
#include "game/shell/SceneManager.h"
#include "game/util/DesignMetrics.h"

#include <algorithm>

namespace {

constexpr float LOADING_ANI_X = 320.0f;
constexpr float LOADING_ANI_Y = 580.0f;

} // namespace

bool LoadingWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    initUI();
    initSkAni();
    scheduleBar();
    return true;
}

void LoadingWindow::initUI()
{
    initUIWithPercent(FULL_PERCENT);
}

void LoadingWindow::initUIWithPercent(float percent)
{
    if (loadRootLayout(EWINDOW_LOADING, "LoadingWindow") != nullptr) {
        stretchToScreen(seekWidget(BACKGROUND_NAME));
        progressBar_ = dynamic_cast<engine::ui::LoadingBar*>(seekWidget(BAR_NAME));
    }
    setPercent(percent);
}

void LoadingWindow::initSkAni()
{
    loadingAni_ = engine::skeleton::SkeletonAnimation::createWithFile(LOADING_JSON, LOADING_ATLAS, 1.0f);
    loadingAni_->setAnimation(0, "animation", true);
    loadingAni_->setPosition(LOADING_ANI_X, LOADING_ANI_Y * DZ_SCALE_H);
    // Without a layout the animation hangs on the window itself, so it still shows.
    engine::Node* parent = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    parent->addChild(loadingAni_, LOADING_ANI_Z_ORDER);
    loadingAni_->setScale(DZ_SCALE_W, DZ_SCALE_H);
    loadingAni_->setEventListener([](int, const std::string&, const engine::skeleton::Event& event) {
        if (event.name == "sound") {
            SoundManage::getInstance()->playSound(static_cast<RES_SOUND_ID>(event.intValue));
        }
    });
}

void LoadingWindow::scheduleBar()
{
    // Interval 0 means once per frame; stepBar() stops the call through the same key.
    schedule([this](float dt) { growUpLoadingBar(dt); }, 0.0f, BAR_SCHEDULE_KEY);
}

void LoadingWindow::setPercent(float percent)
{
    percent_ = percent;
    if (progressBar_ != nullptr) {
        progressBar_->setPercent(percent);
    }
}

bool LoadingWindow::stepBar()
{
    // The cap makes the test below exact: 99.6 + 0.8 becomes 100, not 100.4.
    setPercent(std::min(percent_ + BAR_STEP, FULL_PERCENT));
    if (percent_ < FULL_PERCENT) {
        return false;
    }
    unschedule(BAR_SCHEDULE_KEY);
    return true;
}

void LoadingWindow::growUpLoadingBar(float)
{
    if (!stepBar()) {
        return;
    }
    SceneManager* scenes = SceneManager::getInstance();
    // MainWindow::init() reads this origin and skips its music after the gate scene; cleared
    // first, it lets the title start its track.
    scenes->setComeFormScene(SCENE_MANAGER_SHOW_NONE);
    scenes->showScene(SCENE_MANAGER_SHOW_MAIN);
}
