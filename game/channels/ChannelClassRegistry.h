#pragma once
// The game's classes that channel tables may name: platform classes (a row's ClassName) and
// channel components (a type 0 row's Info). Names are looked up here and nowhere else, so a
// table can only make what the game registered.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "game/channels/ChannelPlatform.h"

namespace lockwyn::JVChannel {

class ChannelClassRegistry {
public:
    static ChannelClassRegistry& Get();

    template <class T>
    void RegisterPlatform(const std::string& name) {
        m_Entries[name].platform = [] { return std::unique_ptr<ChannelPlatform>(new T()); };
    }
    template <class T>
    void RegisterComponent(const std::string& name) {
        m_Entries[name].component = [] { return std::unique_ptr<engine::Component>(new T()); };
    }

    bool Has(const std::string& name) const { return m_Entries.contains(name); }
    bool IsPlatform(const std::string& name) const;
    bool IsComponent(const std::string& name) const;
    // Null when the name is unknown or names another kind of class.
    std::unique_ptr<ChannelPlatform> CreatePlatform(const std::string& name) const;
    std::unique_ptr<engine::Component> CreateComponent(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::function<std::unique_ptr<ChannelPlatform>()> platform;
        std::function<std::unique_ptr<engine::Component>()> component;
    };
    const Entry* find(const std::string& name) const;
    std::map<std::string, Entry> m_Entries;
};

}  // namespace lockwyn::JVChannel
