#pragma once
// The parameters of an analytics event: a dictionary of string keys to simple values that keeps
// the order in which keys were first set (the SDK receives them in that order).
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Jova {

using JVAnalysisValue = std::variant<std::string, bool, int, std::int64_t, float, double>;

// The text form of a value: strings as they are, numbers in their shortest round-trip form
// ("3", "2.5"), booleans as "True" / "False".
std::string JVAnalysisValueText(const JVAnalysisValue& value);

class JVAnalysisParameters {
public:
    using Entry = std::pair<std::string, JVAnalysisValue>;

    JVAnalysisParameters() = default;
    JVAnalysisParameters(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    // Sets or replaces a key; a replaced key keeps its place.
    void Set(const std::string& key, JVAnalysisValue value);
    void Set(const std::string& key, const char* value) { Set(key, JVAnalysisValue(std::string(value))); }
    const JVAnalysisValue* Find(const std::string& key) const;

    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};

}  // namespace Jova
