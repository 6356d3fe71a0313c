/*
 * Gives automation scripts two commands that change files under a content folder while live reload
 * is watching. Both go the same way: check the argument count, check that content is being
 * watched, resolve the target with ContentFileForEdit, read the data, then write it with
 * WriteByRename. The text they return is the failure reason, and an empty one means success.
 * SetContentEditFolder changes where both write; while that folder is empty they use the current
 * resource root.
 */
#include "engine/content/ContentEditCommands.h"

#include <filesystem>
#include <fstream>

#include "engine/automation/ScriptRunner.h"
#include "engine/content/LiveReload.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Compares path text only, so both paths must be resolved beforehand. For the folder /a/b, the
// file /a/b/c gives "c" and passes, /a/x gives "../x" and fails, and the folder itself gives "."
// and fails.
bool IsInsideFolder(const fs::path& folder, const fs::path& file) {
    fs::path rel = file.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

// Written beside the target under a scratch name, then renamed over it: the watcher never
// sees half a file.
std::string WriteByRename(const fs::path& file, const std::string& data) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
    fs::path scratch = file.parent_path() / ("." + file.filename().string() + ".edit");
    {
        // The enclosing block closes the stream, and so flushes it, before the rename.
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out) return "cannot write " + scratch.string();
    }
    fs::rename(scratch, file, ec);
    if (ec) {
        fs::remove(scratch, ec);
        return "cannot replace " + file.string();
    }
    return {};
}

std::string& EditFolder() {
    static std::string folder;
    return folder;
}

const std::string& EditRoot() { return EditFolder().empty() ? Resources::Root() : EditFolder(); }

std::string NeedsWatch(const ScriptLine& l) {
    if (LiveReload::Get().watching()) return {};
    return l.args[0] + " changes content: it runs only with --watch";
}

}  // namespace

// A weakly canonical path may end in parts that don't exist yet, so copy-file can create new files
// and folders. The function itself fills `reason` on each failure, and callers tell failure by the
// empty result.
std::string ContentFileForEdit(const std::string& assetsDir, const std::string& path, std::string& reason) {
    std::string clean;
    if (path.empty() || fs::path(path).is_absolute() || !Resources::NormalizePath(path, clean) || clean.empty()) {
        reason = "\"" + path + "\" must be a path inside the assets folder, without \"..\"";
        return {};
    }
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(assetsDir, ec);
    if (ec || assetsDir.empty()) {
        reason = "no assets folder";
        return {};
    }
    // Links inside the folder could lead out of it: the resolved path must stay inside.
    const fs::path file = fs::weakly_canonical(root / clean, ec);
    if (ec || !IsInsideFolder(root, file)) {
        reason = "\"" + path + "\" leads outside the assets folder";
        return {};
    }
    return file.string();
}

void SetContentEditFolder(const std::string& folder) { EditFolder() = folder; }

void RegisterContentEditCommands() {
    ScriptRunner::AddCommand("copy-file", [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        if (l.args.size() != 3) return "usage: copy-file FROM TO (FROM beside the script, TO in the assets folder)";
        if (auto e = NeedsWatch(l); !e.empty()) return e;
        std::string reason;
        const std::string to = ContentFileForEdit(EditRoot(), l.args[2], reason);
        if (to.empty()) return reason;
        fs::path from = l.args[1];
        if (from.is_relative()) from = fs::path(r.scriptDir()) / from;
        std::string data;
        if (!ReadWholeFile(from.string(), data, reason)) return "cannot read " + from.string() + ": " + reason;
        return WriteByRename(to, data);
    });
    ScriptRunner::AddCommand("edit-file", [](ScriptRunner&, const ScriptLine& l) -> std::string {
        // An empty OLD would be found at every position, and the loop below would never end.
        if (l.args.size() != 4 || l.args[2].empty()) return "usage: edit-file FILE OLD NEW (FILE in the assets folder)";
        if (auto e = NeedsWatch(l); !e.empty()) return e;
        std::string reason;
        const std::string file = ContentFileForEdit(EditRoot(), l.args[1], reason);
        if (file.empty()) return reason;
        std::string data;
        if (!ReadWholeFile(file, data, reason)) return "cannot read " + l.args[1] + ": " + reason;
        const std::string& from = l.args[2];
        const std::string& to = l.args[3];
        std::size_t count = 0;
        // The search goes on after the inserted text, so NEW may contain OLD: changing "a" to "aa"
        // in "a a" gives "aa a", the search resumes at 2, and the result is "aa aa".
        for (std::size_t at = data.find(from); at != std::string::npos; at = data.find(from, at + to.size())) {
            data.replace(at, from.size(), to);
            ++count;
        }
        if (count == 0) return l.args[1] + " does not contain \"" + from + "\"";
        return WriteByRename(file, data);
    });
}

}  // namespace engine
