#include "game/shell/OverlayWindow.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/shell/ButtonTouch.h"

#include <utility>

namespace {

constexpr const char* LOG_TAG = "OverlayWindow";

} // namespace

bool OverlayWindow::isOpen(const std::string& name)
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene != nullptr && scene->getChildByName(name) != nullptr;
}

void OverlayWindow::closeAll()
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) {
        return;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (auto* overlay = dynamic_cast<OverlayWindow*>(child); overlay != nullptr && !overlay->closing_) {
            overlay->closed_ = nullptr;
            overlay->closeOverlay();
        }
    }
}

bool OverlayWindow::addToRunningScene(OverlayWindow* overlay, int zOrder)
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (overlay == nullptr || scene == nullptr) {
        engine::platform::warnf(LOG_TAG, "no running scene to show \"%s\" over",
                                overlay != nullptr ? overlay->getName().c_str() : "");
        return false;
    }
    scene->addChild(overlay, zOrder);
    return true;
}

engine::ui::Button* OverlayWindow::createButton(const std::string& name, const std::string& picture,
                                                std::function<void()> tapped)
{
    auto* button = engine::ui::Button::create(picture);
    button->setName(name);
    button->addTouchEventListener([tapped = std::move(tapped)](engine::Ref*, engine::ui::TouchEventType type) {
        if (ButtonTouch::clicked(type)) {
            tapped();
        }
    });
    return button;
}

engine::ui::Layout* OverlayWindow::addBackdrop(const engine::Color3B& color, std::uint8_t opacity)
{
    auto* backdrop = engine::ui::Layout::create();
    backdrop->setContentSize(getContentSize());
    backdrop->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    backdrop->setBackGroundColor(color);
    backdrop->setBackGroundColorOpacity(opacity);
    backdrop->setTouchEnabled(true);
    addChild(backdrop);
    return backdrop;
}

void OverlayWindow::closeOverlay()
{
    if (closing_) {
        return;
    }
    closing_ = true;
    setVisible(false);
    runAction(engine::RemoveSelf::create());
    if (closed_) {
        const std::function<void()> closed = std::move(closed_);
        closed();
    }
}

void OverlayWindow::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::BACK) {
        return;
    }
    if (event != nullptr) {
        event->stopPropagation();
    }
    if (!closing_) {
        onBack();
    }
}
