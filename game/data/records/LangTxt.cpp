/*
 * Looks up a text by language, falling back to English and then to an empty string.
 */
#include "game/data/records/LangTxt.h"

namespace lockwyn {

const std::string& LangTextOf(const LangTxtMap& texts, const std::string& lang) {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    if (auto it = texts.find(lang); it != texts.end()) return it->second;
    if (auto it = texts.find("en"); it != texts.end()) return it->second;
    return none;
}

}  // namespace lockwyn
