#pragma once
// Component types by name, so scenes and templates can name them. Types are registered by
// explicit calls at start-up (each layer has one function that registers its own).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        const TypeInfo* info = nullptr;  // fields settable from data
        std::function<std::unique_ptr<Component>()> create;
        std::function<Component*(GameObject&)> find;  // the object's first component of the type
        // The component as the registered type, for `info`'s fields (the Component base need
        // not sit at the start of the object).
        std::function<void*(Component&)> self;
    };

    static ComponentRegistry& Get();

    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        Entry e;
        e.name = name;
        if constexpr (Described<T>) e.info = &TypeOf<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            e.create = [] { return std::unique_ptr<Component>(new T()); };
        e.find = [](GameObject& go) -> Component* { return go.GetComponent<T>(); };
        e.self = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
        m_Entries[name] = std::move(e);
    }

    const Entry* Find(const std::string& name) const {
        auto it = m_Entries.find(name);
        return it == m_Entries.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Names() const;

private:
    std::unordered_map<std::string, Entry> m_Entries;
};

}  // namespace engine
