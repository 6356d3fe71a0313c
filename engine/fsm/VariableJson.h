#pragma once
// Variable declarations and values as graphs write them:
//   "variables": {
//     "count":  {"type": "int", "value": 3},
//     "door":   {"type": "gameObject", "value": "Room/Door"},
//     "icon":   {"type": "object", "value": {"resource": "Sprites/key", "type": "Sprite"}},
//     "label":  "string"                       // type only: the type's empty value
//   }
#include <string>
#include <vector>

#include "engine/fsm/Variable.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine::fsm {

struct VariableDef {
    std::string name;
    VarType type = VarType::Int;
    Json value;            // null: the type's empty value
    std::string location;  // JSON path of the declaration
};

// Reads a "variables" object; false (reported) when something in it is wrong.
bool ParseVariableDefs(const Json& j, std::vector<VariableDef>& out, JsonReadContext& ctx);

// Reads a value of the variable's type. Scene-object paths are resolved from `owner`; without
// one (checks) only their form is read.
bool ReadVariableValue(FsmVariable& var, const Json& j, JsonReadContext& ctx, const GameObject* owner);

// Reads an object value: null, {"resource": path, "type": T} or {"object": path, "component": C}.
bool ReadObjectValue(const Json& j, ObjectValue& out, JsonReadContext& ctx, const GameObject* owner);

Json VariableValueToJson(const FsmVariable& var);

}  // namespace engine::fsm
