#include "game/decoration/RefusedTouch.h"

#include "engine/ui/ui.h"
#include "game/platform/SoundManage.h"

#include <utility>

namespace {

void wobble(engine::Node* node)
{
    const float rest = node->getRotation();
    const float step = RefusedTouch::WOBBLE_SECONDS / 6.0f;
    const float degrees = RefusedTouch::WOBBLE_DEGREES;
    engine::Action* action = engine::Sequence::create({
        engine::RotateBy::create(step, degrees),
        engine::RotateBy::create(2.0f * step, -2.0f * degrees),
        engine::RotateBy::create(2.0f * step, 2.0f * degrees),
        engine::RotateBy::create(step, -degrees),
        // Exactly back where it was, whatever the steps summed to.
        engine::CallFunc::create([node, rest] { node->setRotation(rest); }),
    });
    action->setTag(RefusedTouch::WOBBLE_TAG);
    node->runAction(action);
}

} // namespace

void RefusedTouch::answer(engine::Node* node, const std::function<void()>& hint)
{
    if (!isWobbling(node)) {
        SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_NOTNOW);
        if (node != nullptr) {
            wobble(node);
        }
    }
    if (hint) {
        hint();
    }
}

bool RefusedTouch::isWobbling(const engine::Node* node)
{
    return node != nullptr && node->getActionByTag(WOBBLE_TAG) != nullptr;
}

bool RefusedTouch::covers(const engine::Node* node, const engine::Vec2& worldPoint)
{
    if (node == nullptr) {
        return false;
    }
    if (const auto* widget = dynamic_cast<const engine::ui::Widget*>(node)) {
        return widget->hitTest(worldPoint);
    }
    const engine::Node* parent = node->getParent();
    const engine::Vec2 local = parent != nullptr ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    return node->getBoundingBox().containsPoint(local);
}

void RefusedTouch::listen(engine::Node* node, std::function<bool(const engine::Vec2& worldPoint)> refusedAt,
                          std::function<void()> hint)
{
    if (node == nullptr || !refusedAt) {
        return;
    }
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [node, refusedAt = std::move(refusedAt), hint = std::move(hint)](engine::Touch* touch,
                                                                                              engine::Event*) {
        if (!refusedAt(touch->getLocation())) {
            return false;
        }
        answer(node, hint);
        return true;
    };
    node->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}
