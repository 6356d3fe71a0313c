/*
 * Holds a parsed template tree and names it by the root's "name" string or, without one, by the
 * last part of the resource path.
 */
#include "engine/resource/ObjectTemplate.h"

#include "engine/resource/ResourceLoaders.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string path, std::string file, Json root)
    : m_Path(std::move(path)), m_File(std::move(file)), m_Root(std::move(root)) {}

std::string ObjectTemplate::name() const {
    auto it = m_Root.find("name");
    if (it != m_Root.end() && it->is_string()) return it->get<std::string>();
    return ResourceName(m_Path);
}

}  // namespace engine
