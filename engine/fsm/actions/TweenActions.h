#pragma once
// Standard actions that tween an object's scale or local position. The action finishes (and
// sends finishEvent) when its tween ends; with stopOnExit, leaving the state stops the tween.
#include <memory>

#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/tween/Tween.h"

namespace engine::fsm {

class TweenActionBase : public StateAction {
public:
    FsmOwnerDefault gameObject;
    FsmVector3 to;
    FsmFloat duration{1.0f};
    FsmFloat delay{0.0f};
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool stopOnExit = true;
    FsmEvent finishEvent;

    void OnEnter() override;
    void OnExit() override;
    ~TweenActionBase() override;

protected:
    template <class T>
    static void DescribeCommon(TypeBuilder<T>& b) {
        b.Field("gameObject", &T::gameObject)
            .Field("to", &T::to)
            .Field("duration", &T::duration)
            .Field("delay", &T::delay)
            .Field("ease", &T::ease)
            .Field("realTime", &T::realTime)
            .Field("stopOnExit", &T::stopOnExit)
            .Field("finishEvent", &T::finishEvent);
    }
    virtual TweenRef Make(Transform& target, Vector3 to, float duration) = 0;

private:
    // The tween's callback reaches the action through this, and finds it gone once the
    // action has left its state or been freed.
    struct Link {
        TweenActionBase* action;
    };
    std::shared_ptr<Link> m_Link;
    TweenRef m_Tween;
};

class TweenScaleAction : public TweenActionBase {
public:
    static void describe(TypeBuilder<TweenScaleAction>& b) { DescribeCommon(b); }

protected:
    TweenRef Make(Transform& target, Vector3 v, float d) override { return Tween::Scale(target, v, d); }
};

class TweenMoveAction : public TweenActionBase {
public:
    static void describe(TypeBuilder<TweenMoveAction>& b) { DescribeCommon(b); }

protected:
    TweenRef Make(Transform& target, Vector3 v, float d) override { return Tween::LocalMove(target, v, d); }
};

}  // namespace engine::fsm
