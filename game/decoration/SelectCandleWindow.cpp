#include "game/decoration/SelectCandleWindow.h"

#include "engine/platform/platform.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/MessageTbl.h"
#include "game/data/Player.h"
#include "game/decoration/Decorative.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/MessageBoxWindow.h"
#include "game/shell/WindowsManager.h"

SelectCandleWindow::SelectCandleWindow() : PagePickerWindow(EWINDOW_SELECT_CANDLE, "Panel_Candle", "Image_Candle")
{
}

engine::Rect SelectCandleWindow::readTarget(engine::ui::Widget* panel)
{
    // The world position is taken so that the target stays right when the panel sits inside a
    // shifted parent; handEnd uses the same space.
    const engine::Vec2 at = panel->convertToWorldSpaceAR(engine::Vec2{});
    panel->setVisible(false);
    return engine::Rect{at.x, at.y, panel->getContentSize().width, panel->getContentSize().height};
}

void SelectCandleWindow::showCake()
{
    Player* player = Player::getInstance();
    if (bench_ != nullptr) {
        bench_->setPosition(bench_->getPosition() +
                            CreamShellTbl::getInstance()->getCandlePosByCreamShellTag(player->getSelectCakeMoldTag()));
        bench_->setVisible(false);
    }
    for (auto [name, file] : {std::pair{"Image_Saucer", player->getSelectSaucerName()},
                              std::pair{"Image_Cake", player->getSelectCakeName()},
                              std::pair{"Image_Cake_Shadow", player->getSelectCakeShadowName()}}) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(seekWidget(name))) {
            image->loadTexture(file);
        }
    }
    initDecorative();
}

void SelectCandleWindow::initDecorative()
{
    engine::ui::Widget* cake = seekWidget("Image_Cake");
    if (cake == nullptr) {
        return;
    }
    for (const DecorativeInfo* info : Player::getInstance()->getVecDecInfo()) {
        if (info != nullptr) {
            Decorative::showRecordOnCake(*cake, *info);
        }
    }
}

void SelectCandleWindow::showChoice(int tag)
{
    // Tag 205 gives "UI/Candle/ani_item_lazhu_5.png"; the whole tag is stored beside the name.
    const std::string file = choiceFile(CANDLE_STEM, tag);
    bench_->loadTexture(file);
    bench_->setVisible(true);
    Player::getInstance()->setSelectCandleTag(tag);
    Player::getInstance()->setSelectCandleName(file);
    engine::platform::logf("SelectCandleWindow", "candle %d chosen", tag);
}

engine::Vec2 SelectCandleWindow::handEnd() const
{
    return bench_ != nullptr ? bench_->convertToWorldSpaceAR(engine::Vec2{}) : engine::Vec2{};
}

void SelectCandleWindow::btnNextCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TouchEventType::BEGAN) {
        SoundManage::getInstance()->stopSound();
        ButtonTouch::playClick();
        return;
    }
    if (type != engine::ui::TouchEventType::ENDED || btnNext_ == nullptr) {
        return;
    }
    MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox(
        MessageTbl::getInstance()->getStringByID(MINI_GAME_QUESTION), EMSG_BOX_YES_NO);
    if (box == nullptr) {
        // No question can be asked: on to the photo.
        gotoNextScene();
        return;
    }
    btnNext_->setTouchEnabled(false);
    answered_ = false;
    question_ = box;
    box->setMsgBtnYesCallBack([this] {
        answered_ = true;
        gotoMiniGameScene();
    });
    box->setMsgBtnNoCallBack([this] {
        answered_ = true;
        gotoNextScene();
    });
    schedule([this](float) { watchMessageBox(); }, 0.0f, BOX_WATCH_KEY);
}

void SelectCandleWindow::watchMessageBox()
{
    if (question_ && question_->isOpen()) {
        return;
    }
    unschedule(BOX_WATCH_KEY);
    question_ = nullptr;
    // After an answer Next stays off, because the scene is already changing.
    if (!answered_ && btnNext_ != nullptr) {
        btnNext_->setTouchEnabled(true);
    }
}
