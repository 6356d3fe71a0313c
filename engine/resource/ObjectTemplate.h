#pragma once
// An object template: a JSON tree of one root object with its components and children, in the
// format of scene objects (docs/assets.md). Loading parses and keeps the tree; the objects are
// made by Instantiate (engine/scene/TemplateInstantiate.h).
#include <string>

#include "engine/reflect/Json.h"

namespace engine {

class ObjectTemplate {
public:
    ObjectTemplate(std::string path, std::string file, Json root);

    const std::string& path() const { return m_Path; }  // resource path
    const std::string& file() const { return m_File; }  // file it was read from
    const Json& root() const { return m_Root; }         // the root object's entry
    std::string name() const;                          // the root object's name

    // True the first time only: content errors of a template are reported by its first
    // instantiation, not again for every copy.
    bool FirstBuild() const {
        bool first = !m_Built;
        m_Built = true;
        return first;
    }

private:
    std::string m_Path;
    std::string m_File;
    Json m_Root;
    mutable bool m_Built = false;
};

}  // namespace engine
