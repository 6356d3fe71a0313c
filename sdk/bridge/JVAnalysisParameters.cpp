/*
 * Turns analytics values into text and keeps event parameters as a list with unique keys in
 * insertion order. Set and Find search it linearly, and Set is what keeps the keys unique.
 */
#include "sdk/bridge/JVAnalysisParameters.h"

#include <charconv>

namespace Jova {
namespace {

template <class T>
std::string ShortestText(T v) {
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value,
    // whatever the locale. It adds no terminator, so res.ptr marks the end.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

std::string JVAnalysisValueText(const JVAnalysisValue& value) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return ShortestText(f); }
        std::string operator()(double d) const { return ShortestText(d); }
    };
    return std::visit(Visitor{}, value);
}

void JVAnalysisParameters::Set(const std::string& key, JVAnalysisValue value) {
    for (auto& e : m_Entries) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    m_Entries.emplace_back(key, std::move(value));
}

// The pointer goes into the vector: a later Set may change the value behind it or, by adding a
// key, leave it dangling.
const JVAnalysisValue* JVAnalysisParameters::Find(const std::string& key) const {
    for (const auto& e : m_Entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

}  // namespace Jova
