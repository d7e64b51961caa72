#include "game/shell/SecondLoadingWindow.h"

#include "engine/platform/platform.h"
#include "game/data/WindowsPathTbl.h"
#include "game/platform/QorJni.h"
#include "game/shell/SceneManager.h"

SecondLoadingWindow::SecondLoadingWindow()
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_SECOND_LOADING);
}

SecondLoadingWindow::~SecondLoadingWindow()
{
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_SECOND_LOADING);
}

void SecondLoadingWindow::initUI()
{
    initUIWithPercent(0.0f);
}

void SecondLoadingWindow::initSkAni()
{
    LoadingWindow::initSkAni();
    QorJni* jni = QorJni::getInstance();
    if (!jni->HaveNativeAd()) {
        return;
    }
    // Each call subtracts the drops again: a bar background at y 800 goes to 500, then to 200.
    if (engine::ui::Widget* barBackground = engine::ui::Helper::seekWidgetByName(getMLayout(), BAR_BG_NAME)) {
        barBackground->setPositionY(barBackground->getPositionY() - BAR_BG_AD_DROP);
    }
    loadingAni_->setPositionY(loadingAni_->getPositionY() - ANI_AD_DROP);
    engine::platform::log("SecondLoadingWindow", "SecondLoadingWindow::initSkAni HaveNativeAd");
    jni->ShowNativeAdForLoading();
}

void SecondLoadingWindow::growUpLoadingBar(float)
{
    if (stepBar()) {
        moveOnOnceContentIsHere();
    }
}

void SecondLoadingWindow::moveOnOnceContentIsHere()
{
    // The full bar stays until the stations' content has arrived: never a missing picture.
    if (QorJni::getInstance()->IsContentPending()) {
        scheduleOnce([this](float) { moveOnOnceContentIsHere(); }, CONTENT_POLL_SECONDS, CONTENT_WAIT_KEY);
        return;
    }
    engine::platform::log("SecondLoadingWindow", "SecondLoadingWindow::growUpLoadingBar");
    QorJni::getInstance()->HideNativeAd();
    SceneManager::getInstance()->showNextScene();
}
