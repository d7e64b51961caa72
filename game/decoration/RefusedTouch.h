#pragma once

#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/scene/scene.h"

#include <functional>

// The answer to a touch the game cannot take now, the same at every station, so that a child who
// cannot read still sees why nothing happened: the touched thing gives a small wobble and the soft
// "not now" sound and comes back exactly as it was, and the station's hint (usually the pointing
// hand on what to do instead) follows. Everything else the station does with the touch stays.
class RefusedTouch {
public:
    static constexpr int WOBBLE_TAG = 26001;
    // Degrees either side; seconds of the whole wobble.
    static constexpr float WOBBLE_DEGREES = 8.0f;
    static constexpr float WOBBLE_SECONDS = 0.4f;

    // Wobbles `node` (null: none), plays the sound and runs `hint` (empty: none). A node still
    // wobbling from an earlier answer only hears the hint again, so a drumming finger makes one
    // wobble and one sound at a time.
    static void answer(engine::Node* node, const std::function<void()>& hint = {});
    static bool isWobbling(const engine::Node* node);

    // True when the world point lies inside the node's bounding box (a widget: its hit area).
    static bool covers(const engine::Node* node, const engine::Vec2& worldPoint);

    // A touch that begins where `refusedAt` says (a world point) is answered on `node` and claimed,
    // so nothing beneath it acts; any other touch passes on untouched. The listener lives with
    // the node.
    static void listen(engine::Node* node, std::function<bool(const engine::Vec2& worldPoint)> refusedAt,
                       std::function<void()> hint = {});
};
