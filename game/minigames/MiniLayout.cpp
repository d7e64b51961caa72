/*
 * Loads layout trees, fits their widgets to the visible screen, and connects touches and the back
 * key to callbacks. Apart from the two singletons it asks, it keeps no state of its own; what it
 * sets up lives in the node tree and the event dispatcher. find(), the stretch helpers and
 * onReleased() accept null, so the result of load() or find() can be passed straight on when a
 * layout or widget is missing.
 */
#include "game/minigames/MiniLayout.h"

#include "engine/core/core.h"
#include "game/minigames/MiniGTools.h"

namespace {

constexpr float TOP_BUTTON_MARGIN = 10.0f;

} // namespace

engine::ui::Widget* MiniLayout::load(engine::Node* parent, const std::string& path, int zOrder)
{
    // The reader logs why a file gives no tree.
    engine::ui::Widget* root = engine::ui::LayoutReader::createWidgetFromFile(path);
    if (root == nullptr) {
        return nullptr;
    }
    // Without a parent the caller gets a detached root and has to attach it itself.
    if (parent != nullptr) {
        parent->addChild(root, zOrder);
    }
    return root;
}

engine::ui::Widget* MiniLayout::find(engine::Node* root, const std::string& name)
{
    return root != nullptr ? engine::ui::Helper::seekWidgetByName(root, name) : nullptr;
}

engine::Size MiniLayout::screenSize()
{
    return engine::Director::getInstance().getVisibleSize();
}

void MiniLayout::stretchOverScreen(engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    const engine::Size screen = screenSize();
    const engine::Size own = node->getContentSize();
    node->setAnchorPoint({0.0f, 0.0f});
    node->setPosition(0.0f, 0.0f);
    // A node without extent keeps its scale, as the division would have no finite result. The axes
    // scale separately, so proportions may change: 640 x 960 on a 1280 x 960 screen gives scales 2
    // and 1.
    if (own.width > 0.0f && own.height > 0.0f) {
        node->setScaleX(screen.width / own.width);
        node->setScaleY(screen.height / own.height);
    }
}

void MiniLayout::stretchToScreenWidth(engine::Node* node)
{
    if (node != nullptr && node->getContentSize().width > 0.0f) {
        node->setScaleX(screenSize().width / node->getContentSize().width);
    }
}

// `button` must point to a valid pointer, because it is written even when no such widget exists.
// The answer stays 0 without a "Panel_Top".
float MiniLayout::placeScreenFrame(engine::Node* root, const std::string& buttonName, engine::ui::Widget** button)
{
    const engine::Size screen = screenSize();
    stretchOverScreen(find(root, "Image_Bg"));
    float topHeight = 0.0f;
    if (engine::ui::Widget* top = find(root, "Panel_Top")) {
        topHeight = top->getContentSize().height;
        top->setPositionY(screen.height - topHeight);
    }
    *button = find(root, buttonName);
    // For a button anchored at its centre, 80 wide on a 640 screen, x is 640 - 40 - 10 = 590 and
    // its right edge lies at 630.
    if (*button != nullptr) {
        (*button)->setPositionX(screen.width - 0.5f * (*button)->getContentSize().width - TOP_BUTTON_MARGIN);
    }
    if (engine::ui::Widget* bar = find(root, "Image_Bar")) {
        // The corner anchor makes y the bar's lower edge and lets the stretch grow rightwards from
        // x = 0.
        bar->setAnchorPoint({0.0f, 0.0f});
        bar->setPosition(0.0f, screen.height - bar->getContentSize().height);
        stretchToScreenWidth(bar);
    }
    return topHeight;
}

void MiniLayout::onReleased(engine::ui::Widget* widget, std::function<void()> released)
{
    if (widget == nullptr) {
        return;
    }
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([released = std::move(released)](engine::Ref*, engine::ui::TouchEventType type) {
        // Other touch events, a cancelled touch among them, do nothing. The sound is started
        // before the callback, which may go on to replace the scene.
        if (type == engine::ui::TouchEventType::ENDED) {
            MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_BUTTON);
            released();
        }
    });
}

engine::EventListenerKeyboard* MiniLayout::listenBackKey(engine::Node* owner, std::function<void()> back)
{
    engine::EventListenerKeyboard* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [back = std::move(back)](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::BACK) {
            back();
        }
    };
    // The callback is stored in the listener, so whatever it captures must live as long as the
    // listener can fire.
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

void MiniLayout::forget(engine::EventListener* listener)
{
    if (listener != nullptr) {
        engine::Director::getInstance().getEventDispatcher().removeEventListener(listener);
    }
}
