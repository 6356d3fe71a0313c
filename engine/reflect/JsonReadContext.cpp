#include "engine/reflect/JsonReadContext.h"

#include "engine/core/Log.h"

namespace engine {

std::string ContentError::ToString() const {
    std::string out = file.empty() ? std::string("<text>") : file;
    if (!path.empty()) out += " at " + path;
    out += ": " + message;
    return out;
}

std::string JsonReadContext::Path() const {
    std::string p;
    for (auto& s : m_Path) p += "/" + s;
    return p;
}

void JsonReadContext::Error(const std::string& message) {
    m_Errors.push_back({m_File, Path(), message});
    if (!m_Quiet) Log::Error(m_Errors.back().ToString());
}

void JsonReadContext::ErrorAt(const std::string& path, const std::string& message) {
    m_Errors.push_back({m_File, path, message});
    if (!m_Quiet) Log::Error(m_Errors.back().ToString());
}

void JsonReadContext::RunFixups() {
    auto fixups = std::move(m_Fixups);
    m_Fixups.clear();
    for (auto& f : fixups) f(*this);
}

Json ParseJsonText(const std::string& text, JsonReadContext& ctx) {
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        ctx.Error(std::string("invalid JSON (byte ") + std::to_string(e.byte) + "): " + e.what());
        return Json::value_t::discarded;
    } catch (const Json::exception& e) {
        // Numbers out of range ("1e999") and the like.
        ctx.Error(std::string("invalid JSON: ") + e.what());
        return Json::value_t::discarded;
    }
}

}  // namespace engine
