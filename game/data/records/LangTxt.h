#pragma once
// Texts by language code ("en", "zh-cn", "zh-hk", "jp", "ko"), as tips and answer pages hold them.
#include <map>
#include <string>

namespace lockwyn {

using LangTxtMap = std::map<std::string, std::string>;

// The text for `lang`, else the "en" text, else "" (a table without "en" is a content error
// that the table check reports).
const std::string& LangTextOf(const LangTxtMap& texts, const std::string& lang);

}  // namespace lockwyn
