/*
 * Finds a variable on another object's FSM for the get and set actions, and answers null unless
 * object, FSM, name and type all fit.
 */
#include "engine/fsm/actions/VariableActions.h"

namespace engine::fsm {

FsmVariable* FindOtherVariable(const StateAction& action, const FsmOwnerDefault& gameObject, const FsmString& fsmName,
                               const FsmString& variableName, VarType type) {
    GameObject* go = gameObject.Value();
    // No object gives null without a warning, unlike the failures below.
    if (!go) return nullptr;
    FsmComponent* other = FsmComponent::Find(*go, fsmName.Value());
    if (!other) {
        action.LogWarning("Could not find FSM: " + fsmName.Value());
        return nullptr;
    }
    FsmVariable* v = other->FindVariable(variableName.Value());
    if (!v) {
        action.LogWarning("Could not find variable: " + variableName.Value());
        return nullptr;
    }
    // The callers' Get<T> and Set<T> rely on this: they pass VarTypeOf<T> as the type.
    if (v->type() != type) {
        action.LogWarning("variable " + variableName.Value() + " of " + other->Label() + " is " + WithArticle(v->type()) +
                          ", not " + WithArticle(type));
        return nullptr;
    }
    return v;
}

}  // namespace engine::fsm
