#include "game/decoration/SelectCakeMoldWindow.h"

#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "game/data/ItemTag.h"
#include "game/data/Player.h"
#include "game/decoration/SkHand.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"

#include <functional>

namespace {

constexpr const char* LOG_TAG = "SelectCakeMoldWindow";
constexpr const char* MOULD_DIR = "UI/CakeMold/";

std::string mouldFile(const char* stem, int tag, const char* suffix = "")
{
    return std::string(MOULD_DIR) + stem + std::to_string(ItemTag::numberOf(tag)) + suffix + ".png";
}

} // namespace

SelectCakeMoldWindow::SelectCakeMoldWindow() : PickerWindow(EWINDOW_SELECT_CAKE_MOLD)
{
}

bool SelectCakeMoldWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    // A missing layout does not make init fail, which is why the later steps test getMLayout() and
    // the result of each widget lookup.
    initUI();
    initCakeMold();
    initSkHand();
    QorJni::getInstance()->hideBannerAD();
    return true;
}

void SelectCakeMoldWindow::initUI()
{
    if (!initRoot(LOG_TAG)) {
        return;
    }
    for (auto [name, image] :
         {std::pair{"Image_Cake_Mold", &mould_}, std::pair{"Image_Cake_Mold_Shadow", &mouldShadow_}}) {
        *image = dynamic_cast<engine::ui::ImageView*>(seekWidget(name));
        if (*image != nullptr) {
            (*image)->setVisible(false);
        }
    }
    if (engine::ui::Widget* target = seekWidget("Panel_Collision")) {
        target->setVisible(false);
        targetRect_ = engine::Rect{target->getPositionX(), target->getPositionY(), target->getContentSize().width,
                                   target->getContentSize().height};
    }
    QorJni::getInstance()->showBannerAD();
    showPlayPopAD();
}

void SelectCakeMoldWindow::initCakeMold()
{
    using namespace std::placeholders;
    for (const char* name : {"Image_Panel_1", "Image_Panel_2", "Image_Panel_3"}) {
        engine::ui::Widget* panel = seekWidget(name);
        if (panel == nullptr) {
            continue;
        }
        for (engine::Node* child : panel->getChildren()) {
            if (auto* item = dynamic_cast<engine::ui::Widget*>(child)) {
                item->addTouchEventListener(std::bind(&SelectCakeMoldWindow::imgCakeMoldCallBack, this, _1, _2));
                items_.push_back(item);
            }
        }
    }
}

void SelectCakeMoldWindow::initSkHand()
{
    hand_ = SkHand::create();
    engine::Node* parent = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    parent->addChild(hand_, HAND_Z_ORDER);
    hand_->setVisible(false);
    for (auto [name, point] : {std::pair{"Image_Hand_Begin", &handBegin_}, std::pair{"Image_Hand_End", &handEnd_}}) {
        if (engine::ui::Widget* marker = seekWidget(name)) {
            marker->setVisible(false);
            *point = marker->getPosition();
        }
    }
    hand_->setPosition(handBegin_);
    hand_->playFadeIn(HAND_FADE_DELAY, HAND_FADE, engine::CallFunc::create([this] { playRemindMoveHandAni(); }));
}

void SelectCakeMoldWindow::playRemindMoveHandAni()
{
    hand_->playReminderMoveAniFromBeginToEnd(handBegin_, handEnd_, HAND_PRESS_FOREVER, 0.0f);
}

bool SelectCakeMoldWindow::startCopy(engine::ui::Widget* item)
{
    // The widget's name is also the key of its picture in the sprite frame cache, so renaming one
    // without the other makes the mould impossible to drag.
    touchedItemName_ = item->getName();
    engine::render::SpriteFrame* frame =
        engine::render::SpriteFrameCache::getInstance().getSpriteFrameByName(touchedItemName_);
    if (frame == nullptr) {
        // A mould without its picture cannot be dragged; the others still can.
        engine::platform::logf(LOG_TAG, "no picture for mould %s", touchedItemName_.c_str());
        // A copy from an earlier drag must not stay visible: the move and end events take a
        // visible copy as the sign of a live drag.
        if (dragCopy_ != nullptr) {
            dragCopy_->setVisible(false);
        }
        return false;
    }
    // One sprite serves all drags and only changes its frame, so there is never more than one
    // copy.
    if (dragCopy_ == nullptr) {
        dragCopy_ = engine::Sprite::createWithSpriteFrame(frame);
        getMLayout()->addChild(dragCopy_, COPY_Z_ORDER);
    } else {
        dragCopy_->setSpriteFrame(frame);
    }
    dragCopy_->setVisible(true);
    // The glide's callback has no touched item to ask, so the copy carries the tag that
    // commitChoice will need.
    dragCopy_->setTag(item->getTag());
    // The item's own position is relative to its panel, while the copy hangs under the layout
    // root, hence the world position. It is also where a missed copy returns to.
    copyStartPos_ = item->convertToWorldSpaceAR(engine::Vec2{});
    dragCopy_->setPosition(copyStartPos_);
    return true;
}

void SelectCakeMoldWindow::imgCakeMoldCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* item = dynamic_cast<engine::ui::Widget*>(sender);
    if (item == nullptr || getMLayout() == nullptr) {
        return;
    }
    switch (type) {
    case engine::ui::TouchEventType::BEGAN:
        SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_TAKEPROPS);
        hideMenu();
        hand_->stopReminderAniAndHide();
        if (startCopy(item)) {
            lastTouchPos_ = item->getTouchBeganPosition();
        }
        break;
    case engine::ui::TouchEventType::MOVED: {
        // A copy on its way to the mould place is no longer the finger's.
        if (moving_ || dragCopy_ == nullptr || !dragCopy_->isVisible()) {
            return;
        }
        const engine::Vec2 at = item->getTouchMovePosition();
        // The copy moves by the finger's step instead of jumping to the finger, so the point where
        // it was gripped is kept: a move from (300, 200) to (310, 195) shifts it by (10, -5).
        dragCopy_->setPosition(dragCopy_->getPosition() + (at - lastTouchPos_));
        lastTouchPos_ = at;
        const engine::Rect copy{dragCopy_->getPositionX(), dragCopy_->getPositionY(), dragCopy_->getContentSize().width,
                                dragCopy_->getContentSize().height};
        overTarget_ = copy.intersectsRect(targetRect_);
        // The first overlap settles the choice without waiting for the finger to lift. overTarget_
        // must already be true when the glide ends, as its callback decides by it.
        if (overTarget_) {
            hand_->setReminderMoveCompleteAndStopAni(true);
            moveImgCakeMoldToPos(mould_ != nullptr ? mould_->getPosition() : copyStartPos_);
        }
        break;
    }
    case engine::ui::TouchEventType::ENDED:
    case engine::ui::TouchEventType::CANCELED:
        // A glide under way resets the flags and shows the menu itself; starting another here
        // would set two movements on one copy.
        if (moving_ || overTarget_) {
            return;
        }
        if (dragCopy_ != nullptr && dragCopy_->isVisible()) {
            moveImgCakeMoldToInitPos();
        } else {
            // The press found no picture to drag but had already hidden Return, so it is brought
            // back here.
            showMenu();
        }
        break;
    }
}

void SelectCakeMoldWindow::moveImgCakeMoldToPos(const engine::Vec2& target)
{
    moving_ = true;
    // No item takes touches until the glide ends, or a new press would seize the sprite this
    // action is still moving.
    setImgCakeMoldTouchEnable(false);
    // The time follows the distance to keep the speed constant: 600 units at 1200 a second take
    // 0.5 seconds.
    const float seconds = dragCopy_->getPosition().distance(target) / GLIDE_SPEED;
    dragCopy_->runAction(engine::Sequence::create({
        engine::MoveTo::create(seconds, target),
        engine::CallFunc::create([this] {
            // overTarget_ has to be read before it is cleared below. A miss stores nothing and
            // sets the hand going again.
            if (overTarget_) {
                commitChoice(dragCopy_->getTag());
            } else {
                playRemindMoveHandAni();
            }
            dragCopy_->setVisible(false);
            moving_ = false;
            overTarget_ = false;
            setImgCakeMoldTouchEnable(true);
            showMenu();
        }),
    }));
}

void SelectCakeMoldWindow::moveImgCakeMoldToInitPos()
{
    moveImgCakeMoldToPos(copyStartPos_);
}

void SelectCakeMoldWindow::commitChoice(int tag)
{
    Player* player = Player::getInstance();
    const std::string mouldName = mouldFile("item_mojv_", tag);
    player->setSelectCakeMoldName(mouldName);
    // The tag is kept whole here, not reduced to two digits as in the file names; the candle
    // picker later looks up its bench offset by it.
    player->setSelectCakeMoldTag(tag);
    player->setSelectCakeBottonName(mouldFile("ani_item_tangyi_dise_", tag));
    player->setSelectCakeTopName(mouldFile("ani_item_tangyi_touming_", tag));
    if (mould_ != nullptr) {
        mould_->loadTexture(mouldName);
        mould_->setVisible(true);
    }
    const std::string shadowName = mouldFile("item_mojv_", tag, "_sd");
    player->setSelectCakeMoldShadowName(shadowName);
    if (mouldShadow_ != nullptr) {
        mouldShadow_->loadTexture(shadowName);
        mouldShadow_->setVisible(true);
    }
    player->setSelectCakePourName(mouldFile("ani_item_muju_", tag, "_dao"));
    player->setSelectCakeName(mouldFile("ani_item_wancheng_", tag));
    player->setSelectCakeShadowName(mouldFile("ani_item_wancheng_", tag, "_sd"));
    engine::platform::logf(LOG_TAG, "mould %d chosen", tag);
    addPartOnMenuNext();
}

void SelectCakeMoldWindow::setImgCakeMoldTouchEnable(bool enabled)
{
    for (engine::ui::Widget* item : items_) {
        item->setTouchEnabled(enabled);
    }
}

void SelectCakeMoldWindow::hideMenu()
{
    if (btnReturn_ != nullptr) {
        btnReturn_->setVisible(false);
    }
}

void SelectCakeMoldWindow::showMenu()
{
    if (btnReturn_ != nullptr) {
        btnReturn_->setVisible(true);
    }
}
