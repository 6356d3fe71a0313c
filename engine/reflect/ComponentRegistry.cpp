/*
 * Makes the process-wide registry on first use and lists its names sorted, because the unordered
 * map gives no dependable order.
 */
#include "engine/reflect/ComponentRegistry.h"

#include <algorithm>

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
    static auto& registry = *new ComponentRegistry();  // never freed (static teardown)
    return registry;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : m_Entries) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
