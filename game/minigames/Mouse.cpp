/*
 * Extends an armature with a mouse type and a state; the type selects animations, coins and
 * penalty from one table, so a new kind needs a row there.
 */
#include "game/minigames/Mouse.h"

#include <array>

namespace {

struct MouseKind {
    int runAnimation;
    int dieAnimation;
    int coins;
    int penaltySeconds;
};

const MouseKind& kindOf(MOUSE type)
{
    // Rows are indexed by the MOUSE value and must keep its order; a value outside the table gets
    // row 0.
    static constexpr std::array<MouseKind, 3> kinds = {{{6, 7, 1, 2}, {2, 3, 2, 5}, {4, 5, 3, 10}}};
    const auto index = static_cast<std::size_t>(type);
    return kinds[index < kinds.size() ? index : 0];
}

} // namespace

Mouse* Mouse::create(const std::string& armatureName, MOUSE type)
{
    return engine::createAutoreleased<Mouse>(armatureName, type);
}

bool Mouse::init(const std::string& armatureName, MOUSE type)
{
    if (!engine::armature::Armature::init(armatureName)) {
        return false;
    }
    type_ = type;
    state_ = MOUSESTATE_RUNNING;
    return true;
}

void Mouse::playRunAnimation()
{
    getAnimation()->setMovementEventCallFunc(nullptr);
    getAnimation()->playWithIndex(kindOf(type_).runAnimation);
}

void Mouse::playDieAnimation()
{
    getAnimation()->setMovementEventCallFunc(nullptr);
    getAnimation()->playWithIndex(kindOf(type_).dieAnimation);
}

engine::Rect Mouse::collisionRect() const
{
    const engine::Vec2 at = getPosition();
    const engine::Size size = getContentSize();
    // The box is half the size each way and sits slightly low: a 100 x 100 mouse at (200, 300)
    // gives x 175 to 225 and y 270 to 320.
    return {at.x - 0.25f * size.width, at.y - 0.3f * size.height, 0.5f * size.width, 0.5f * size.height};
}

int Mouse::getCoins() const
{
    return kindOf(type_).coins;
}

int Mouse::getPenaltySeconds() const
{
    return kindOf(type_).penaltySeconds;
}
