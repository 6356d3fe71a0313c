#include "engine/resource/ObjectTemplate.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string path, std::string file, Json root)
    : m_Path(std::move(path)), m_File(std::move(file)), m_Root(std::move(root)) {}

std::string ObjectTemplate::name() const {
    auto it = m_Root.find("name");
    if (it != m_Root.end() && it->is_string()) return it->get<std::string>();
    auto slash = m_Path.rfind('/');
    return slash == std::string::npos ? m_Path : m_Path.substr(slash + 1);
}

}  // namespace engine
