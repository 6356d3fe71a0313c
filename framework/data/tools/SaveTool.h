#pragma once
// `lockwyn save`: support and designers look into, or start over from, the player's save.
#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace Jova::DataTools {

inline constexpr std::string_view kSaveFileName = "UserData.jova";

// Prints the deciphered JSON of <folder>/UserData.jova, indented, on `out`, and on `err` which
// copy it read (the file, or its last good copy when the file does not decipher). 1 with a
// message on `err` when no copy is there, none deciphers under `key`, or the text is not JSON
// (the raw text is printed then). A path that is not a regular file is refused at once.
int ShowSave(const std::filesystem::path& folder, std::string_view key, std::ostream& out, std::ostream& err);

// Removes <folder>/UserData.jova with its last good and damaged copies after a "y" or "yes" on `in`, or at once with `yes`.
// 0 when removed or already absent; 1 when the player declined or removal failed.
int ResetSave(const std::filesystem::path& folder, bool yes, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace Jova::DataTools
