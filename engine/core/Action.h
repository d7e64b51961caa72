#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. Made by the actions' create() (autoreleased); the
// action manager retains an action while it runs on its target. Actions do not retain their
// target: the target's destructor removes its actions.
//
// Timing promise:
// - step(dt) advances by dt seconds from the first frame the action runs: a 1 s action run before
//   a frame of 1/60 s completes on that frame's 60th step.
// - An action completes, and callbacks fire, on the step where the accumulated time reaches the
//   duration; "reaches" allows TIME_EPSILON so float rounding of 1/60 s frames does not cost a frame.
// - A zero-duration action (and every instant action) completes on its first step.
// - A sequence whose member ends mid-step carries the leftover time into the next member in the
//   same step: a callback after a 1 s move fires on the frame the move lands.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    static constexpr float TIME_EPSILON = 1e-4f;

    ~Action() override;

    // Binds the action to the node and resets its progress (called by the action manager).
    virtual void startWithTarget(Node* target);
    // Unbinds the action from its target; the target is left as the action last set it.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies the state at progress t, 0 (start) .. 1 (end); eases may pass values outside.
    virtual void update(float t) {}
    virtual bool isDone() const = 0;
    // A fresh, unstarted copy (autoreleased).
    virtual Action* clone() const = 0;

    // The node the action runs on, null when stopped.
    Node* getTarget() const { return target_; }
    // The node the action was last started on (kept after stop).
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

} // namespace engine
