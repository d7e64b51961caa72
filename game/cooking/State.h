#pragma once

#include "engine/base/base.h"

namespace engine::ui {
class Widget;
}

// One step of an owner's fixed sequence. States hold no data: one shared instance serves every
// owner. The owner forwards the touches of its switches to the current state with the widget that
// was touched, so that a state acts only on its own widget.
template <typename Owner> class State {
public:
    virtual ~State() = default;
    // For the log: which step the owner is at.
    virtual const char* getName() const = 0;
    virtual void onEnter(Owner* owner) {}
    virtual void onExit(Owner* owner) {}
    // point: where the touch was, (0, 0) when the owner does not say; widget: what was touched.
    virtual void onTouchBegan(const engine::Vec2& point, Owner* owner, engine::ui::Widget* widget) {}
    virtual void onTouchEnded(const engine::Vec2& point, Owner* owner, engine::ui::Widget* widget) {}
};
