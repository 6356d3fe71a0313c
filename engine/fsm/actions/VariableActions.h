#pragma once
// Standard actions that set and read FSM variables, on the own FSM or on another one.
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine::fsm {

// Sets a variable of its own FSM (the parameter names it: {"var": ...} or {"global": ...}).
template <class T>
class SetValueAction : public EveryFrameAction {
public:
    FsmStore<T> variable;
    FsmValue<T> value;
    static void describe(TypeBuilder<SetValueAction>& b) {
        b.Field("variable", &SetValueAction::variable).Field("value", &SetValueAction::value).Field("everyFrame", &SetValueAction::everyFrame);
    }

private:
    void Apply() override { variable.Set(value.Value()); }
};

// The variable `variableName` of the FSM `fsmName` (the first FSM when unset) on an object;
// warns "Could not find FSM: name" / "Could not find variable: name" when missing.
FsmVariable* FindOtherVariable(const StateAction& action, const FsmOwnerDefault& gameObject, const FsmString& fsmName,
                               const FsmString& variableName, VarType type);

// Copies a variable of another FSM into storeValue.
template <class T>
class GetFsmValueAction : public EveryFrameAction {
public:
    FsmOwnerDefault gameObject;
    FsmString fsmName;
    FsmString variableName;
    FsmStore<T> storeValue;
    static void describe(TypeBuilder<GetFsmValueAction>& b) {
        b.Field("gameObject", &GetFsmValueAction::gameObject)
            .Field("fsmName", &GetFsmValueAction::fsmName)
            .Field("variableName", &GetFsmValueAction::variableName)
            .Field("storeValue", &GetFsmValueAction::storeValue)
            .Field("everyFrame", &GetFsmValueAction::everyFrame);
    }

private:
    void Apply() override {
        if (FsmVariable* v = FindOtherVariable(*this, gameObject, fsmName, variableName, VarTypeOf<T>::value))
            storeValue.Set(v->Get<T>());
    }
};

// Writes setValue into a variable of another FSM.
template <class T>
class SetFsmValueAction : public EveryFrameAction {
public:
    FsmOwnerDefault gameObject;
    FsmString fsmName;
    FsmString variableName;
    FsmValue<T> setValue;
    static void describe(TypeBuilder<SetFsmValueAction>& b) {
        b.Field("gameObject", &SetFsmValueAction::gameObject)
            .Field("fsmName", &SetFsmValueAction::fsmName)
            .Field("variableName", &SetFsmValueAction::variableName)
            .Field("setValue", &SetFsmValueAction::setValue)
            .Field("everyFrame", &SetFsmValueAction::everyFrame);
    }

private:
    void Apply() override {
        if (FsmVariable* v = FindOtherVariable(*this, gameObject, fsmName, variableName, VarTypeOf<T>::value))
            v->Set<T>(setValue.Value());
    }
};

}  // namespace engine::fsm
