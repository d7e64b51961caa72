/*
 * Warps the progress of a wrapped action. The concrete classes supply easeTime, a formula from
 * plain to eased progress, while ActionEase keeps the inner action, takes over its duration, and
 * starts and stops it along with itself. Progress enters update, goes through easeTime and is
 * handed to the inner action's update, so the inner action is never stepped here and one ease can
 * wrap another. A successful init must come before the start, since the inner action is needed
 * from then on.
 */
#include "engine/core/EaseActions.h"

#include <cmath>
#include <numbers>

namespace engine {

// ----- ActionEase -----

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action) {
        return false;
    }
    inner_ = action;
    setDuration(action->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    // target_ marks a running ease, so stopping one that was not started leaves the inner action
    // alone.
    if (target_) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // The formulas reach 0 and 1 only up to rounding, and the ends must be exact. Below 0 (an outer
    // back-in winding up) some formulas have no value.
    inner_->update(t <= 0.0f ? 0.0f : t == 1.0f ? 1.0f : easeTime(t));
}

// ----- rate eases -----

bool EaseRateAction::initWithRate(ActionInterval* action, float rate)
{
    rate_ = rate;
    return initWithAction(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseIn>(action, rate);
}

bool EaseIn::init(ActionInterval* action, float rate)
{
    return initWithRate(action, rate);
}

float EaseIn::easeTime(float t) const
{
    return std::pow(t, rate_);
}

EaseIn* EaseIn::clone() const
{
    // The inner action is cloned too, because it holds the state of its own run; two eases sharing
    // it would disturb each other.
    return create(inner_->clone(), rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseOut>(action, rate);
}

bool EaseOut::init(ActionInterval* action, float rate)
{
    return initWithRate(action, rate);
}

float EaseOut::easeTime(float t) const
{
    // The inverse of the EaseIn curve: with rate 2, t = 0.25 gives 0.5.
    return std::pow(t, 1.0f / rate_);
}

EaseOut* EaseOut::clone() const
{
    return create(inner_->clone(), rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseInOut>(action, rate);
}

bool EaseInOut::init(ActionInterval* action, float rate)
{
    return initWithRate(action, rate);
}

float EaseInOut::easeTime(float t) const
{
    const float doubled = t * 2.0f;
    if (doubled < 1.0f) {
        return 0.5f * std::pow(doubled, rate_);
    }
    // The first half turned around, meeting it at 0.5: with rate 2, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875.
    return 1.0f - 0.5f * std::pow(2.0f - doubled, rate_);
}

EaseInOut* EaseInOut::clone() const
{
    return create(inner_->clone(), rate_);
}

// ----- elastic -----

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createAutoreleased<EaseElasticOut>(action, period);
}

bool EaseElasticOut::init(ActionInterval* action, float period)
{
    // A period of 0 would divide by zero; fall back to the usual spring.
    period_ = period > 0.0f ? period : 0.3f;
    return initWithAction(action);
}

float EaseElasticOut::easeTime(float t) const
{
    // The quarter-period shift puts the sine at -1 when t = 0, so the curve begins at 0. With
    // period 0.3, t = 0.15 already gives about 1.35.
    const float shift = period_ / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2.0f * std::numbers::pi_v<float> / period_) + 1.0f;
}

EaseElasticOut* EaseElasticOut::clone() const
{
    return create(inner_->clone(), period_);
}

// ----- exponential -----

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action)
{
    return createAutoreleased<EaseExponentialIn>(action);
}

bool EaseExponentialIn::init(ActionInterval* action)
{
    return initWithAction(action);
}

float EaseExponentialIn::easeTime(float t) const
{
    // The formula alone would give 2^-10, about 0.001, at t = 0.
    return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}

EaseExponentialIn* EaseExponentialIn::clone() const
{
    return create(inner_->clone());
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseExponentialOut>(action);
}

bool EaseExponentialOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

float EaseExponentialOut::easeTime(float t) const
{
    return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

EaseExponentialOut* EaseExponentialOut::clone() const
{
    return create(inner_->clone());
}

// ----- back -----

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    return createAutoreleased<EaseBackIn>(action);
}

bool EaseBackIn::init(ActionInterval* action)
{
    return initWithAction(action);
}

float EaseBackIn::easeTime(float t) const
{
    constexpr float overshoot = 1.70158f;
    // Negative until t is about 0.63; t = 0.5 gives about -0.088.
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

EaseBackIn* EaseBackIn::clone() const
{
    return create(inner_->clone());
}

} // namespace engine
