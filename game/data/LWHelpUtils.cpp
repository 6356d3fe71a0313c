#include "game/data/LWHelpUtils.h"

#include <cctype>
#include <vector>

#include "engine/platform/Platform.h"

namespace lockwyn {

namespace {

// Lower-case parts of a code split at '-' or '_': "zh_Hant-TW" -> {"zh", "hant", "tw"}.
std::vector<std::string> PartsOf(std::string_view code) {
    std::vector<std::string> parts(1);
    for (char c : code) {
        if (c == '-' || c == '_') {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return parts;
}

}  // namespace

std::string LWHelpUtils::LanguageCodeFor(std::string_view deviceLanguage) {
    const std::vector<std::string> parts = PartsOf(deviceLanguage);
    const std::string& language = parts.front();
    if (language == "zh") {
        // Traditional script, or a region that writes it; anything else (simplified or
        // unspecified) is simplified Chinese.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return "zh-hk";
        }
        return "zh-cn";
    }
    // "jp" too: `--lang jp` names the game's own code.
    if (language == "ja" || language == "jp") return "jp";
    if (language == "ko") return "ko";
    return "en";
}

std::string LWHelpUtils::SystemLanguage() { return LanguageCodeFor(engine::Platform::SystemLanguage()); }

}  // namespace lockwyn
