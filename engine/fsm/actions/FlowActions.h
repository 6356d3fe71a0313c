#pragma once
// Standard actions that steer an FSM in time and by events.
#include <vector>

#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/ParamCodecs.h"

namespace engine::fsm {

// Waits `time` seconds (game time, or unscaled with realTime), then finishes and sends
// finishEvent.
class WaitAction : public StateAction {
public:
    FsmFloat time{1.0f};
    FsmEvent finishEvent;
    bool realTime = false;
    static void describe(TypeBuilder<WaitAction>& b);
    void OnEnter() override;
    void OnUpdate() override;

private:
    float m_Elapsed = 0;
};

// Sends sendEvent to its FSM in the frame after the state was entered, then finishes.
class NextFrameEventAction : public StateAction {
public:
    FsmEvent sendEvent;
    static void describe(TypeBuilder<NextFrameEventAction>& b);
    void OnUpdate() override;
};

// Sends sendEvent to eventTarget, now or after `delay` seconds; with a delay it finishes when
// the event has gone. With everyFrame it sends again each frame.
class SendEventAction : public StateAction {
public:
    FsmEventTarget eventTarget;
    FsmEvent sendEvent;
    FsmFloat delay{0.0f};
    bool everyFrame = false;
    static void describe(TypeBuilder<SendEventAction>& b);
    void OnEnter() override;
    void OnUpdate() override;

private:
    DelayedEventId m_Pending = 0;
};

// Sends one of `events` to its FSM, chosen at random (by `weights` when given; from the
// state's own transitions when `events` is empty), now or after `delay`. With noRepeat the
// same event doesn't come twice in a row.
class RandomEventAction : public StateAction {
public:
    std::vector<FsmEvent> events;
    std::vector<FsmFloat> weights;
    FsmFloat delay{0.0f};
    FsmBool noRepeat{false};
    static void describe(TypeBuilder<RandomEventAction>& b);
    void OnEnter() override;

private:
    int m_Last = -1;
};

}  // namespace engine::fsm
