#pragma once

#include "engine/base/RefPtr.h"
#include "engine/core/ActionInterval.h"

namespace engine {

// Eases reshape the progress of the action they wrap (same duration): update(t) applies
// inner.update(easeTime(t)). Every ease maps 0 to 0 and 1 to exactly 1; some pass values outside
// 0..1 on the way (elastic overshoot, back-in's wind-up); progress below 0 reaching an ease counts as 0. The eases are
// a family of one-line formulas, so they share this header.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The eased progress for t in 0..1.
    virtual float easeTime(float t) const = 0;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    // Retains the action.
    bool initWithAction(ActionInterval* action);

    RefPtr<ActionInterval> inner_;
};

// An ease shaped by a rate (the exponent of its curve).
class EaseRateAction : public ActionEase {
protected:
    bool initWithRate(ActionInterval* action, float rate);

    float rate_ = 2.0f;
};

// t^rate: slow start.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    float easeTime(float t) const override;
    EaseIn* clone() const override;
};

// t^(1/rate): slow end.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    float easeTime(float t) const override;
    EaseOut* clone() const override;
};

// Ease-in over the first half, ease-out over the second: (2t)^rate / 2, then 1 - (2 - 2t)^rate / 2.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    float easeTime(float t) const override;
    EaseInOut* clone() const override;
};

// Overshoots and settles like a spring: 2^(-10t) * sin((t - period/4) * 2pi / period) + 1.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    bool init(ActionInterval* action, float period);
    float easeTime(float t) const override;
    EaseElasticOut* clone() const override;

private:
    float period_ = 0.3f;
};

// 2^(10(t - 1)), and exactly 0 at t = 0.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    bool init(ActionInterval* action);
    float easeTime(float t) const override;
    EaseExponentialIn* clone() const override;
};

// 1 - 2^(-10t), and exactly 1 at t = 1.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    bool init(ActionInterval* action);
    float easeTime(float t) const override;
    EaseExponentialOut* clone() const override;
};

// Winds back before going: t^2 * ((s + 1) t - s) with s = 1.70158.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    bool init(ActionInterval* action);
    float easeTime(float t) const override;
    EaseBackIn* clone() const override;
};

} // namespace engine
