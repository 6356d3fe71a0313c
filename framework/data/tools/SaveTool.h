#pragma once
// `lockwyn save`: support and designers look into, or start over from, the player's save.
#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace Jova::DataTools {

inline constexpr std::string_view kSaveFileName = "UserData.jova";

// Prints the deciphered JSON of <folder>/UserData.jova, indented, on `out`. 1 with a message
// on `err` when the file is missing, does not decipher under `key`, or is not JSON (the raw
// text is printed then).
int ShowSave(const std::filesystem::path& folder, std::string_view key, std::ostream& out, std::ostream& err);

// Removes <folder>/UserData.jova after a "y" or "yes" on `in`, or at once with `yes`.
// 0 when removed or already absent; 1 when the player declined or removal failed.
int ResetSave(const std::filesystem::path& folder, bool yes, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace Jova::DataTools
