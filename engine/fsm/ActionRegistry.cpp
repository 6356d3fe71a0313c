/*
 * Looks up action classes by name and builds configured actions from JSON, reporting problems
 * through the read context.
 */
#include "engine/fsm/ActionRegistry.h"

#include "engine/fsm/ParamContext.h"

namespace engine::fsm {

ActionRegistry& ActionRegistry::Get() {
    static auto& registry = *new ActionRegistry();  // never freed (static teardown)
    return registry;
}

const ActionRegistry::Entry* ActionRegistry::Find(std::string_view name) const {
    auto it = m_Entries.find(name);
    return it == m_Entries.end() ? nullptr : &it->second;
}

std::vector<std::string> ActionRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : m_Entries) out.push_back(n);
    return out;
}

// Returns null only for an unknown class. The "action" key picks the entry, and its field table
// then reads each other key into the new object.
std::unique_ptr<StateAction> ActionRegistry::Build(const Json& def, JsonReadContext& ctx) const {
    const std::string className = def.value("action", std::string());
    const Entry* entry = Find(className);
    if (!entry) {
        JsonReadContext::Scope at(ctx, "action");
        ctx.Error("unknown action class \"" + className + "\"");
        return nullptr;
    }
    std::unique_ptr<StateAction> action = entry->create();
    action->m_ClassName = className;
    action->m_Location = Where(ctx);
    for (auto it = def.begin(); it != def.end(); ++it) {
        if (it.key() == "action") continue;
        // Lasts for one key, so errors reported while reading it carry that key's place.
        JsonReadContext::Scope at(ctx, it.key());
        const FieldInfo* f = entry->info->Find(it.key());
        if (!f) {
            ctx.Error("unknown parameter \"" + it.key() + "\" of action " + className);
            // An unknown parameter is reported and skipped; the rest are still read and the action
            // is returned. Parameters not given keep what create() set.
            continue;
        }
        f->read(entry->object(action.get()), it.value(), ctx);
    }
    return action;
}

}  // namespace engine::fsm
