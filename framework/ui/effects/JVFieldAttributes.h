#pragma once
// Annotations for the authoring tool (the least value of a field, a field's label). They have
// no effect at run time.
#include <string>
#include <utility>

namespace Jova::Attribute {

struct JVMinAttribute {
    explicit JVMinAttribute(float m) : min(m) {}
    float min;
};

}  // namespace Jova::Attribute

namespace Jova {

struct JVFieldLabelAttribute {
    explicit JVFieldLabelAttribute(std::string l) : label(std::move(l)) {}
    std::string label;
};

}  // namespace Jova
