#pragma once
// Wrappers that run an interval action along a curve instead of evenly. Every curve starts at 0
// and ends at exactly 1, so the wrapped action still ends on its target. The reverse of an "in"
// curve is the matching "out" curve over the reversed inner action. Main thread only.
//
//   node->runAction(EaseExponentialOut::create(MoveBy::create(0.3f, Vec2(0, 40))));

#include "actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return inner_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void update(float t) override;

    ~ActionEase() override;

    bool initWithAction(ActionInterval* action);

protected:
    // The eased fraction for fraction t.
    virtual float ease(float t) const = 0;

    ActionInterval* inner_ = nullptr;  // retained
};

// The curves: In starts slowly, Out ends slowly, InOut does both.
#define ENGINE_DECLARE_EASE(Name)                    \
    class Name : public ActionEase {                 \
    public:                                          \
        static Name* create(ActionInterval* action); \
        Name* clone() const override;                \
        ActionEase* reverse() const override;        \
                                                     \
    protected:                                       \
        float ease(float t) const override;          \
    };

ENGINE_DECLARE_EASE(EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialInOut)
ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseQuadraticIn)
ENGINE_DECLARE_EASE(EaseQuadraticOut)

#undef ENGINE_DECLARE_EASE

// t to the power of the rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
    float rate_ = 2;
};

class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
    float rate_ = 2;
};

}  // namespace engine
