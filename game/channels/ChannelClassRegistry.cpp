/*
 * Answers questions about channel classes by name and builds them through the makers stored in one
 * shared table. All lookups go through find, so an unknown name and an entry without the wanted
 * maker give the same false or null.
 */
#include "game/channels/ChannelClassRegistry.h"

namespace lockwyn::JVChannel {

ChannelClassRegistry& ChannelClassRegistry::Get() {
    // Built on the first call, so it can be used even while other static objects are being
    // initialized.
    static ChannelClassRegistry registry;
    return registry;
}

const ChannelClassRegistry::Entry* ChannelClassRegistry::find(const std::string& name) const {
    auto it = m_Entries.find(name);
    // Points into the table, so it is used at once and not kept.
    return it == m_Entries.end() ? nullptr : &it->second;
}

bool ChannelClassRegistry::IsPlatform(const std::string& name) const {
    const Entry* e = find(name);
    return e && e->platform;
}

bool ChannelClassRegistry::IsComponent(const std::string& name) const {
    const Entry* e = find(name);
    return e && e->component;
}

std::unique_ptr<ChannelPlatform> ChannelClassRegistry::CreatePlatform(const std::string& name) const {
    const Entry* e = find(name);
    // The caller owns the result and has to test it for null.
    return e && e->platform ? e->platform() : nullptr;
}

std::unique_ptr<engine::Component> ChannelClassRegistry::CreateComponent(const std::string& name) const {
    const Entry* e = find(name);
    return e && e->component ? e->component() : nullptr;
}

std::vector<std::string> ChannelClassRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : m_Entries) out.push_back(name);
    return out;
}

}  // namespace lockwyn::JVChannel
