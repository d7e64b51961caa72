#pragma once

#include "game/cooking/State.h"

// The current and previous step of an owner's sequence. The states are shared instances that
// outlive the machine; the machine owns none of them.
template <typename Owner> class StateMachine {
public:
    explicit StateMachine(Owner* owner) : owner_(owner) {}
    virtual ~StateMachine() = default;

    // The state being left becomes the previous one; its exit runs, then the new state's entry.
    void changeState(State<Owner>* state)
    {
        previousState_ = currentState_;
        if (currentState_ != nullptr) {
            currentState_->onExit(owner_);
        }
        currentState_ = state;
        if (currentState_ != nullptr) {
            currentState_->onEnter(owner_);
        }
    }
    // Back to the previous state; the one being left becomes the previous.
    void revertToPreviousState() { changeState(previousState_); }

    virtual State<Owner>* getCurrentState() const { return currentState_; }
    // No entry or exit action runs.
    virtual void setCurrentState(State<Owner>* state) { currentState_ = state; }
    virtual State<Owner>* getPreviousState() const { return previousState_; }
    virtual void setPreviousState(State<Owner>* state) { previousState_ = state; }

private:
    Owner* owner_;
    State<Owner>* currentState_ = nullptr;
    State<Owner>* previousState_ = nullptr;
};
