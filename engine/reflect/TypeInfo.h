#pragma once
// One description per type of its fields, written once with member pointers:
//
//   struct LevelVo {
//       int ID = 0; std::string Path;
//       static void describe(engine::TypeBuilder<LevelVo>& b) { b.Field("ID", &LevelVo::ID).Field("Path", &LevelVo::Path); }
//   };
//
// Every loader walks this table: table records, saves, component fields, FSM action parameters.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::string typeName;
    // Reads the JSON value into the field of `object`; false when the value didn't fit (reported).
    std::function<bool(void* object, const Json& value, JsonReadContext& ctx)> read;
    std::function<void(const void* object, Json& out)> write;
};

struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const FieldInfo* Find(std::string_view field) const {
        for (auto& f : fields)
            if (f.name == field) return &f;
        return nullptr;
    }
};

template <class T>
class TypeBuilder;

template <class T>
concept Described = requires(TypeBuilder<T>& b) { T::describe(b); };

// The description of T, made once on first use from T::describe.
template <Described T>
const TypeInfo& TypeOf();

}  // namespace engine
