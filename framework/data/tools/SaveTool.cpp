/*
 * Prints or deletes the player's save in a given folder, returning 0 or 1. Showing goes through
 * JVSaveData's read, so it picks the same copy as ReadFile does, and it writes nothing to the
 * folder. Deleting works on the paths alone and needs no key.
 */
#include "framework/data/tools/SaveTool.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <string>

#include "engine/reflect/Json.h"
#include "framework/data/JVEncrypt.h"
#include "framework/data/JVFileIO.h"
#include "framework/data/JVSaveData.h"

namespace Jova::DataTools {

namespace fs = std::filesystem;

int ShowSave(const fs::path& folder, std::string_view key, std::ostream& out, std::ostream& err) {
    const fs::path path = folder / kSaveFileName;
    const fs::path lastGood = JVSaveData::LastGoodPathFor(path);
    try {
        const JVByteSpan keyBytes(reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
        const JVSaveRead read = JVSaveData::ReadFileCopy(path, keyBytes);
        if (read.copy == JVSaveCopy::None) {
            // When no copy was read, an empty text means that neither file exists, while no text
            // means that at least one exists but none deciphers.
            if (read.text) {
                err << "save: no save file at " << path.string() << "\n";
            } else {
                err << "save: " << path.string() << ": cannot be deciphered with this key (wrong key or damaged file)";
                if (fs::exists(lastGood)) err << ", nor can its last good copy " << lastGood.string();
                err << "\n";
            }
            return 1;
        }
        const fs::path shown = read.copy == JVSaveCopy::Main ? path : lastGood;
        if (read.copy == JVSaveCopy::LastGood) {
            err << "save: " << path.string()
                << (fs::exists(path) ? ": cannot be deciphered (wrong key or damaged file)" : ": is missing") << "\n";
            err << "save: read the last good copy " << lastGood.string() << "\n";
        } else {
            err << "save: read " << path.string() << "\n";
        }
        const std::string& text = *read.text;
        // An empty text can be saved but is not valid JSON; without this case the parser would
        // report it as an error.
        if (text.empty()) {
            err << "save: " << shown.string() << " holds an empty text\n";
            return 0;
        }
        try {
            const engine::Json json = engine::Json::parse(text);
            // Non-ASCII characters are printed as they are, not as escapes, and invalid UTF-8 is
            // replaced where the default handler would throw.
            out << json.dump(2, ' ', false, engine::Json::error_handler_t::replace) << "\n";
            return 0;
        } catch (const engine::Json::exception& e) {
            out << text << "\n";
            err << "save: " << shown.string() << ": deciphered, but not valid JSON: " << e.what() << "\n";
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
    const fs::path lastGood = JVSaveData::LastGoodPathFor(path);
    if (!fs::exists(path, ec) && !fs::exists(lastGood)) {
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
        // At end of input the answer stays empty, which counts as a refusal.
        std::getline(in, answer);
        // Drops all white space, including a carriage return before the newline, so " Yes "
        // becomes "Yes" here and "yes" below. The unsigned char parameter matters because isspace
        // and tolower are undefined for most negative values.
        answer.erase(std::remove_if(answer.begin(), answer.end(), [](unsigned char c) { return std::isspace(c); }),
                     answer.end());
        std::transform(answer.begin(), answer.end(), answer.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (answer != "y" && answer != "yes") {
            out << "Kept " << path.string() << ".\n";
            return 1;
        }
    }
    // Every copy goes, or the next launch would read the last good one back.
    for (const fs::path& p : {path, lastGood, JVSaveData::DamagedPathFor(path)}) {
        // remove returns false without an error for a file that is not there, so a missing copy is
        // not a failure. The first real error ends the run and leaves the later copies in place.
        if (!fs::remove(p, ec) && ec) {
            err << "save: cannot remove " << p.string() << ": " << ec.message() << "\n";
            return 1;
        }
    }
    // Errors on these leftovers are ignored and do not change the result.
    for (const fs::path& p : {path, lastGood, JVSaveData::DamagedPathFor(path)})
        fs::remove(TemporaryPathFor(p), ec);  // a write cut short by a kill
    out << "Removed " << path.string() << ".\n";
    return 0;
}

}  // namespace Jova::DataTools
