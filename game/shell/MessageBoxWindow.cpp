#include "game/shell/MessageBoxWindow.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/platform/QorJni.h"
#include "game/shell/ButtonTouch.h"
#include "game/util/DesignMetrics.h"

#include <sstream>

namespace {

constexpr const char* LOG_TAG = "MessageBoxWindow";
constexpr int BACKDROP_Z_ORDER = -1;
// With a native ad the box rises so that the ad fits below it, and the buttons go below the ad.
constexpr float AD_BOX_RISE = 0.42f;
// Design units by which the ad panel's top reaches above the box's lower edge.
constexpr float AD_PANEL_OVERLAP = 25.0f;
constexpr float AD_BUTTON_OVERLAP = 5.0f;
// The ad's rectangle starts 10 above the panel's bottom and is 45 shorter than the panel, which
// leaves 35 free at its top.
constexpr float AD_RECT_BOTTOM_MARGIN = 10.0f;
constexpr float AD_RECT_HEIGHT_MARGIN = 45.0f;
// The text keeps this far from the box's sides.
constexpr float TEXT_SIDE_MARGIN = 40.0f;

void setVisibleIfAny(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

} // namespace

MessageBoxWindow* MessageBoxWindow::open(const std::string& text, int type)
{
    auto* box = engine::createAutoreleased<MessageBoxWindow>();
    if (box == nullptr) {
        engine::platform::warnf(LOG_TAG, "showMsgBox (type %d): no message box: %s", type, text.c_str());
        return nullptr;
    }
    box->setTag(EWINDOW_MESSAGE_BOX);
    box->setWindowType(EWINDOW_MESSAGE_BOX);
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) {
        engine::platform::warnf(LOG_TAG, "showMsgBox (type %d): no running scene: %s", type, text.c_str());
        return nullptr;
    }
    scene->addChild(box, Z_ORDER);
    box->setVisible(true);
    box->showMsg(text, static_cast<EMSG_BOX_TYPE>(type));
    return box;
}

MessageBoxWindow::MessageBoxWindow()
{
    QorJni::getInstance()->hideBannerAD();
}

// Runs for every box, including an OK box that never asked for an ad.
MessageBoxWindow::~MessageBoxWindow()
{
    QorJni::getInstance()->HideNativeAd();
}

bool MessageBoxWindow::init()
{
    return WindowBase::init() && initUI();
}

bool MessageBoxWindow::initUI()
{
    engine::ui::Widget* root = loadRootLayout(EWINDOW_MESSAGE_BOX, LOG_TAG);
    if (root == nullptr) {
        // Returning before the backdrop exists means a failed box adds no touch-blocking layer of
        // its own.
        return false;
    }

    backdrop_ = engine::ui::Layout::create();
    backdrop_->setContentSize(getContentSize());
    backdrop_->setBackGroundColor(engine::Color3B::black());
    backdrop_->setBackGroundColorOpacity(BACKDROP_OPACITY);
    backdrop_->setTouchEnabled(true);
    // The backdrop is added after the layout is loaded, so the negative z order is what keeps it
    // behind the box.
    addChild(backdrop_, BACKDROP_Z_ORDER);

    // Null when the widget is missing or is not a Text; showMsg then skips the text, and the box
    // still works.
    text_ = dynamic_cast<engine::ui::Text*>(engine::ui::Helper::seekWidgetByName(root, "Label_Text"));
    box_ = engine::ui::Helper::seekWidgetByName(root, "Image_Back");
    panelStar_ = engine::ui::Helper::seekWidgetByName(root, "Panel_Star");
    adPanel_ = engine::ui::Helper::seekWidgetByName(root, "Panel_bg");
    btnYes_ = wireButton("Button_Yes", &MessageBoxWindow::btnYesCallBack);
    btnNo_ = wireButton("Button_No", &MessageBoxWindow::btnNoCallBack);
    btnOk_ = wireButton("Button_Ok", &MessageBoxWindow::btnOkCallBack);
    // The panel serves as a measure: placeAboveNativeAd takes the ad's x, width and height from
    // it.
    setVisibleIfAny(adPanel_, false);
    return true;
}

engine::ui::Widget* MessageBoxWindow::wireButton(const char* name,
                                                 void (MessageBoxWindow::*handler)(engine::Ref*,
                                                                                   engine::ui::TouchEventType))
{
    engine::ui::Widget* button = engine::ui::Helper::seekWidgetByName(getMLayout(), name);
    if (button == nullptr) {
        engine::platform::warnf(LOG_TAG, "the message box layout has no \"%s\"", name);
        return nullptr;
    }
    // The listener captures a plain this without a reference, so the button does not keep its own
    // window alive.
    button->addTouchEventListener(
        [this, handler](engine::Ref* sender, engine::ui::TouchEventType type) { (this->*handler)(sender, type); });
    return button;
}

// ----- showing -----

void MessageBoxWindow::showMsg(const std::string& text, EMSG_BOX_TYPE type)
{
    if (text_ != nullptr) {
        // wrapToBox uses this same label for measuring and leaves a partial line in it, so the
        // final text has to be set after it returns.
        text_->setString(wrapToBox(text));
    }
    if (box_ != nullptr) {
        box_->setScale(0.2f);
    }
    showBtnWithType(type);
    // Comes after the buttons are chosen and before the animation starts, whose end callback
    // switches touches on again.
    setBtnTouchEnable(false);
    // The buttons answer only once the box has settled.
    scaleInToNodeAction(
        0.0f, {}, POP_GROW_TIME, POP_SETTLE_TIME, 0.0f, [this] { setBtnTouchEnable(true); }, box_);
    backdrop_->setVisible(true);
    backdrop_->setOpacity(0);
    backdrop_->runAction(engine::FadeTo::create(BACKDROP_FADE_TIME, BACKDROP_OPACITY));
}

// Greedy wrapping: words join the line while the label, measured with the candidate text, stays
// within maxWidth. With a box 400 wide the limit is 400 - 2 * 40 = 320; if "Go home" measures 250
// and "Go home now" 340, the result is "Go home", a break, then "now". Runs of whitespace shrink
// to one space, and text without whitespace stays on one line.
std::string MessageBoxWindow::wrapToBox(const std::string& text)
{
    // Texts that bring their own line breaks keep them.
    if (text_ == nullptr || box_ == nullptr || text.find('\n') != std::string::npos) {
        return text;
    }
    const float maxWidth = box_->getContentSize().width - 2.0f * TEXT_SIDE_MARGIN;
    std::istringstream words(text);
    std::string word;
    std::string wrapped;
    std::string line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        text_->setString(candidate);
        // An empty line takes its word whatever the width, so a word wider than the box gets a
        // line of its own and no empty line is produced.
        if (line.empty() || text_->getContentSize().width <= maxWidth) {
            line = candidate;
            continue;
        }
        wrapped += line + "\n";
        line = word;
    }
    return wrapped + line;
}

// Multiplies the current position, so it must run once per node: with a factor of 1.2, x 300
// becomes 360, and a second call would make it 432.
void MessageBoxWindow::scaleByScreen(engine::Node* node)
{
    if (node != nullptr) {
        node->setPosition(node->getPositionX() * DZ_SCALE_W, node->getPositionY() * DZ_SCALE_H);
    }
}

void MessageBoxWindow::showBtnWithType(EMSG_BOX_TYPE type)
{
    switch (type) {
    case EMSG_BOX_OK:
        setVisibleIfAny(btnOk_, true);
        setVisibleIfAny(btnYes_, false);
        setVisibleIfAny(btnNo_, false);
        setVisibleIfAny(panelStar_, false);
        setVisibleIfAny(adPanel_, false);
        scaleByScreen(box_);
        scaleByScreen(btnNo_);
        scaleByScreen(btnYes_);
        break;
    case EMSG_BOX_YES_NO:
        setVisibleIfAny(btnOk_, false);
        setVisibleIfAny(btnYes_, true);
        setVisibleIfAny(btnNo_, true);
        setVisibleIfAny(panelStar_, false);
        if (shouldShowNativeAd()) {
            placeAboveNativeAd();
        } else {
            scaleByScreen(box_);
            scaleByScreen(btnNo_);
            scaleByScreen(btnYes_);
        }
        break;
    default:
        break;
    }
}

bool MessageBoxWindow::shouldShowNativeAd() const
{
    QorJni* jni = QorJni::getInstance();
    // Right after a pop-up the native ad only comes with pop-ups.
    if (!jni->getPopAdShowStatus()) {
        return jni->HaveNativeAd();
    }
    return jni->HaveNativeAd() && jni->IsNativeWithPop();
}

// Stacks box, ad and buttons downwards, each placed from the one before. For a window 1000 high, a
// box of 400 and an ad panel of 200, the box goes to 500 + 168 = 668 and the panel to 668 - 200 -
// 200 + 25 = 293. A button 80 high goes to 293 - 40 + 5 = 258. The host's rectangle then starts at
// y 303 and is 155 high.
void MessageBoxWindow::placeAboveNativeAd()
{
    if (box_ == nullptr || adPanel_ == nullptr) {
        return;
    }
    const float windowHeight = getContentSize().height;
    const engine::Size& boxSize = box_->getContentSize();
    box_->setPosition(box_->getPositionX() * DZ_SCALE_W, windowHeight * 0.5f + boxSize.height * AD_BOX_RISE);
    const engine::Size& adSize = adPanel_->getContentSize();
    // Reads the box's y back, so the box must already have been moved.
    const float adY = box_->getPositionY() - boxSize.height * 0.5f - adSize.height + AD_PANEL_OVERLAP;
    adPanel_->setPositionY(adY);
    for (engine::ui::Widget* button : {btnNo_, btnYes_}) {
        if (button != nullptr) {
            button->setPositionY(adY - button->getContentSize().height * 0.5f + AD_BUTTON_OVERLAP);
        }
    }
    QorJni::getInstance()->showNativeWithRect(engine::Rect{adPanel_->getPositionX(), adY + AD_RECT_BOTTOM_MARGIN,
                                                           adSize.width, adSize.height - AD_RECT_HEIGHT_MARGIN});
}

void MessageBoxWindow::setBtnTouchEnable(bool enabled)
{
    for (engine::ui::Widget* button : {btnNo_, btnOk_, btnYes_}) {
        if (button != nullptr) {
            button->setTouchEnabled(enabled);
        }
    }
}

// ----- answering -----

void MessageBoxWindow::hideMsg()
{
    // A second call during the closing stops here, so the removal is scheduled once.
    if (!isShowBtn_) {
        return;
    }
    isShowBtn_ = false;
    setBtnTouchEnable(false);
    backdrop_->setVisible(false);
    // 0.1 + 0.2 = 0.3 seconds. The window itself waits this long before removing itself, so it
    // also leaves when there is no box to animate.
    const float closing = CLOSE_GROW_TIME + CLOSE_SHRINK_TIME;
    if (box_ != nullptr) {
        // The back key can close the box while it is still popping in; its running scaling must
        // stop before the closing one starts.
        box_->stopAllActions();
        box_->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(CLOSE_GROW_TIME, 1.2f), engine::ScaleTo::create(CLOSE_SHRINK_TIME, 0.0f)}));
    }
    // The window leaves when the box has shrunk away; it is destroyed with its last reference.
    runAction(engine::Sequence::create({engine::DelayTime::create(closing), engine::RemoveSelf::create(true)}));
}

void MessageBoxWindow::answer(engine::ui::TouchEventType type, const std::function<void()>& callback)
{
    if (ButtonTouch::pressed(type)) {
        return;
    }
    if (type != engine::ui::TouchEventType::ENDED || !isShowBtn_) {
        return;
    }
    // The callback may change the scene; the box stays alive until it has closed itself.
    engine::RefPtr<MessageBoxWindow> keepAlive(this);
    if (callback) {
        callback();
    }
    hideMsg();
}

void MessageBoxWindow::btnYesCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    answer(type, yesCallback_);
}

void MessageBoxWindow::btnNoCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    answer(type, noCallback_);
}

void MessageBoxWindow::btnOkCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    // The empty callback makes OK simply close the box.
    answer(type, {});
}

void MessageBoxWindow::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::BACK) {
        return;
    }
    if (event != nullptr) {
        // Stopped even when the box is already closing, so a second back press does not reach the
        // windows below either.
        event->stopPropagation();
    }
    hideMsg();
}
