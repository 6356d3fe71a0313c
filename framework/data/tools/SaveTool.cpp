#include "framework/data/tools/SaveTool.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <string>

#include "engine/content/ContentLimits.h"
#include "engine/reflect/Json.h"
#include "framework/data/JVEncrypt.h"
#include "framework/data/JVFileIO.h"

namespace Jova::DataTools {

namespace fs = std::filesystem;

int ShowSave(const fs::path& folder, std::string_view key, std::ostream& out, std::ostream& err) {
    const fs::path path = folder / kSaveFileName;
    try {
        const std::optional<JVBytes> raw = ReadWholeFile(path);
        if (!raw) {
            err << "save: no save file at " << path.string() << "\n";
            return 1;
        }
        const std::optional<std::string> text = JVEncrypt::DecryptToString(*raw, key);
        if (!text) {
            err << "save: " << path.string() << ": cannot be deciphered with this key (wrong key or damaged file)\n";
            return 1;
        }
        if (text->empty()) {
            err << "save: " << path.string() << " holds an empty text\n";
            return 0;
        }
        if (engine::FindTooDeepNesting(*text) != std::string_view::npos) {
            err << "save: " << path.string() << ": deciphered, but nested too deeply to be read as JSON\n";
            return 1;
        }
        try {
            const engine::Json json = engine::Json::parse(*text);
            out << json.dump(2, ' ', false, engine::Json::error_handler_t::replace) << "\n";
            return 0;
        } catch (const engine::Json::exception& e) {
            out << *text << "\n";
            err << "save: " << path.string() << ": deciphered, but not valid JSON: " << e.what() << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        err << "save: " << e.what() << "\n";
        return 1;
    }
}

int ResetSave(const fs::path& folder, bool yes, std::istream& in, std::ostream& out, std::ostream& err) {
    const fs::path path = folder / kSaveFileName;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (ec) {
            err << "save: " << path.string() << ": " << ec.message() << "\n";
            return 1;
        }
        out << "No save file at " << path.string() << "; nothing to remove.\n";
        return 0;
    }
    if (!yes) {
        out << "Remove " << path.string() << "? All of the player's progress is lost. [y/N] " << std::flush;
        std::string answer;
        std::getline(in, answer);
        answer.erase(std::remove_if(answer.begin(), answer.end(), [](unsigned char c) { return std::isspace(c); }),
                     answer.end());
        std::transform(answer.begin(), answer.end(), answer.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (answer != "y" && answer != "yes") {
            out << "Kept " << path.string() << ".\n";
            return 1;
        }
    }
    if (!fs::remove(path, ec) && ec) {
        err << "save: cannot remove " << path.string() << ": " << ec.message() << "\n";
        return 1;
    }
    fs::remove(TemporaryPathFor(path), ec);  // a write cut short by a kill
    out << "Removed " << path.string() << ".\n";
    return 0;
}

}  // namespace Jova::DataTools
