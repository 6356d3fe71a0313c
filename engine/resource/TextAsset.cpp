/*
 * Keeps a file's content unchanged; the text view skips a leading UTF-8 byte-order mark.
 */
#include "engine/resource/TextAsset.h"

namespace engine {

const char* const TextAsset::kExtensions[] = {".txt", ".json", ".bytes", ".csv", ".xml", ".yaml", ".yml", ".md", nullptr};

TextAsset::TextAsset(std::string name, std::string data) : m_Name(std::move(name)), m_Data(std::move(data)) {}

std::string_view TextAsset::text() const {
    std::string_view v = m_Data;
    // The view points into m_Data, so it must not outlive the asset.
    if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF") v.remove_prefix(3);
    return v;
}

}  // namespace engine
