#pragma once
// Action classes by name, as graphs name them. Registered by explicit calls at start-up
// (RegisterStandardActions for the engine's own; each layer registers its actions).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/StateAction.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine::fsm {

class ActionRegistry {
public:
    struct Entry {
        std::string name;
        const TypeInfo* info = nullptr;  // the parameters, by field name
        std::function<std::unique_ptr<StateAction>()> create;
        void* (*object)(StateAction*) = nullptr;  // the T the field table addresses
    };

    static ActionRegistry& Get();

    template <class T>
        requires std::is_base_of_v<StateAction, T> && Described<T>
    void Register(std::string name) {
        Entry e;
        e.name = name;
        e.info = &TypeOf<T>();
        e.create = [] { return std::unique_ptr<StateAction>(new T()); };
        e.object = [](StateAction* a) -> void* { return static_cast<T*>(a); };
        m_Entries[std::move(name)] = std::move(e);
    }

    const Entry* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Makes the action of `def` (an object with "action" and its parameters). Problems are
    // reported through ctx, which stands at the action; null when the class is unknown.
    std::unique_ptr<StateAction> Build(const Json& def, JsonReadContext& ctx) const;

private:
    std::map<std::string, Entry, std::less<>> m_Entries;
};

}  // namespace engine::fsm
