#pragma once
// Standard actions that branch: they compare values and send an event to their own FSM.
// Each acts on entry and finishes, unless everyFrame keeps it testing each frame.
#include <vector>

#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/ParamCodecs.h"

namespace engine::fsm {

// A base for the branching actions: test on entry, and each frame with everyFrame.
class BranchAction : public StateAction {
public:
    bool everyFrame = false;
    void OnEnter() override {
        if (!everyFrame) Finish();
        Test();
    }
    void OnUpdate() override { Test(); }

protected:
    virtual void Test() = 0;
};

class IntCompareAction : public BranchAction {
public:
    FsmInt integer1;
    FsmInt integer2;
    FsmEvent equal, lessThan, greaterThan;
    static void describe(TypeBuilder<IntCompareAction>& b);

protected:
    void Test() override;
};

// Sends sendEvent[i] for the first compareTo[i] equal to intVariable, else defaultEvent.
class IntSwitchAction : public BranchAction {
public:
    FsmInt intVariable;
    std::vector<FsmInt> compareTo;
    std::vector<FsmEvent> sendEvent;
    FsmEvent defaultEvent;
    static void describe(TypeBuilder<IntSwitchAction>& b);

protected:
    void Test() override;
};

class BoolTestAction : public BranchAction {
public:
    FsmBool boolVariable;
    FsmEvent isTrue, isFalse;
    static void describe(TypeBuilder<BoolTestAction>& b);

protected:
    void Test() override;
};

// Exact comparison (ignoreCase for ASCII letters); the result can be stored too.
class StringCompareAction : public BranchAction {
public:
    FsmString stringVariable;
    FsmString compareTo;
    FsmEvent equalEvent, notEqualEvent;
    FsmStore<bool> storeResult;
    bool ignoreCase = false;
    static void describe(TypeBuilder<StringCompareAction>& b);

protected:
    void Test() override;
};

// Equal within tolerance, else less or greater.
class FloatCompareAction : public BranchAction {
public:
    FsmFloat float1;
    FsmFloat float2;
    FsmFloat tolerance{0.0f};
    FsmEvent equal, lessThan, greaterThan;
    static void describe(TypeBuilder<FloatCompareAction>& b);

protected:
    void Test() override;
};

}  // namespace engine::fsm
