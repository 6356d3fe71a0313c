#pragma once
// A file read as it is: text (tables, encrypted configuration) and bytes. Any of the text
// extensions below names one; the resource path leaves the extension out.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string data);

    const std::string& name() const { return m_Name; }  // file name without folder or extension
    // The content as UTF-8 text; a leading byte-order mark is left out.
    std::string_view text() const;
    // The content byte for byte.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(m_Data.data()), m_Data.size()};
    }

    static const char* const kExtensions[];  // null-terminated list, tried in order

private:
    std::string m_Name;
    std::string m_Data;
};

}  // namespace engine
