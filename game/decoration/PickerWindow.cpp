#include "game/decoration/PickerWindow.h"

#include "engine/armature/armature.h"
#include "game/data/ItemTag.h"
#include "game/data/WindowsPathTbl.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/SceneManager.h"
#include "game/util/DesignMetrics.h"

#include <functional>

PickerWindow::PickerWindow(EWINDOW_INDEX index) : index_(index)
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(index_);
    QorJni::getInstance()->hideBannerAD();
}

PickerWindow::~PickerWindow()
{
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(index_);
}

bool PickerWindow::initRoot(const char* logTag)
{
    engine::ui::Widget* root = loadRootLayout(index_, logTag);
    if (root == nullptr) {
        return false;
    }
    stretchToScreen(root->getChildByName("bg"));
    using namespace std::placeholders;
    if ((btnReturn_ = seekWidget("Button_Return")) != nullptr) {
        btnReturn_->addTouchEventListener(std::bind(&PickerWindow::btnReturnCallBack, this, _1, _2));
        btnReturn_->setPositionY(btnReturn_->getPositionY() * DZ_SCALE_H);
    }
    if ((btnNext_ = seekWidget("Button_Next")) != nullptr) {
        btnNext_->addTouchEventListener(std::bind(&PickerWindow::btnNextCallBack, this, _1, _2));
        btnNext_->setPositionY(btnNext_->getPositionY() * DZ_SCALE_H);
        btnNext_->setVisible(false);
    }
    return true;
}

std::string PickerWindow::choiceFile(const char* stem, int tag)
{
    return std::string(stem) + std::to_string(ItemTag::numberOf(tag)) + ".png";
}

void PickerWindow::addPartOnMenuNext()
{
    // The glow's child tag doubles as the record that Next was already announced. If the armature
    // cannot be created no child is added, so a later choice runs these steps again.
    if (btnNext_ == nullptr || btnNext_->getChildByTag(NEXT_GLOW_TAG) != nullptr) {
        return;
    }
    SoundManage::getInstance()->stopSound();
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_SWEEPLIGHT, true, true);
    btnNext_->setVisible(true);
    engine::armature::ArmatureDataManager::getInstance().addArmatureFileInfo(NEXT_GLOW_FILE);
    engine::armature::Armature* glow = engine::armature::Armature::create(NEXT_GLOW_ARMATURE);
    if (glow == nullptr) {
        return;
    }
    btnNext_->addChild(glow, NEXT_GLOW_Z_ORDER, NEXT_GLOW_TAG);
    glow->getAnimation()->play(NEXT_GLOW_ANIMATION);
    const engine::Size& size = btnNext_->getContentSize();
    glow->setPosition(size.width / 2.0f, size.height / 2.0f);
}

void PickerWindow::btnReturnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TouchEventType::BEGAN) {
        SoundManage::getInstance()->stopSound();
        ButtonTouch::playClick();
    } else if (type == engine::ui::TouchEventType::ENDED && btnReturn_ != nullptr) {
        btnReturn_->setTouchEnabled(false);
        SceneManager::getInstance()->showPreScene();
    }
}

void PickerWindow::btnNextCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TouchEventType::BEGAN) {
        SoundManage::getInstance()->stopSound();
        ButtonTouch::playClick();
    } else if (type == engine::ui::TouchEventType::ENDED) {
        SceneManager::getInstance()->showNextScene();
    }
}

void PickerWindow::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    // A hidden Return blocks the back key too, so a window that hides it during a drag cannot be
    // left halfway. isShowBtn_ is cleared below to let the key work once.
    if (key != engine::KeyCode::BACK || !isShowBtn_ || btnReturn_ == nullptr || !btnReturn_->isVisible()) {
        return;
    }
    isShowBtn_ = false;
    btnReturn_->setTouchEnabled(false);
    SceneManager::getInstance()->showPreScene();
}
