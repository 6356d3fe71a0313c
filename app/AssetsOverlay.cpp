/*
 * Combines a game assets folder with an overlay folder in a scratch folder, and traces findings
 * about the result back to their source. Build copies the game's files into the scratch folder,
 * then Refresh walks the overlay and hands new or changed files to placeFile, which copies them or
 * merges table rows. placeFile also records where each merged row came from, and ShownAsSource
 * reads that record to translate file, row index and message. FollowEdits repeats Refresh from a
 * frame hook. Build has to succeed before Refresh or FollowEdits is of use, since it sets the
 * folders they work on.
 */
#include "app/AssetsOverlay.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/content/ContentEditCommands.h"
#include "engine/core/Time.h"

namespace fs = std::filesystem;

namespace {

// False when the file cannot be opened, does not parse or is not an array; placeFile then falls
// back to a plain copy. With exceptions off, a parse error comes back as a discarded value, so it
// has to be tested for here.
bool ReadTable(const fs::path& file, nlohmann::json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    return !out.is_discarded() && out.is_array();
}

// A row's key as the tables use it: levels, items, recipes by ID; tips and answer pages by
// LevelID; channels by Name. Rows without one are added as they are.
std::string RowKey(const nlohmann::json& row) {
    // The first member found wins: {"ID": 12, "LevelID": 3} gives "ID=12". The value is dumped as
    // JSON, so the number 12 and the string "12" make different keys. An empty result means the
    // row has no key.
    if (!row.is_object()) return {};
    for (const char* member : {"ID", "LevelID", "Name"})
        if (auto it = row.find(member); it != row.end()) return std::string(member) + "=" + it->dump();
    return {};
}

bool IsTable(const std::string& rel) {
    return rel.rfind("Resources/Configs/", 0) == 0 && fs::path(rel).extension() == ".json";
}

// The count is in the file clock's own ticks, so it is good for comparing with an earlier count,
// not for showing as a date. -1 stands for a time that could not be read.
long long ModTime(const fs::path& file) {
    std::error_code ec;
    auto t = fs::last_write_time(file, ec);
    return ec ? -1 : static_cast<long long>(t.time_since_epoch().count());
}

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again without end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "levels//" becomes "levels", while "/" alone stays. ShownAsSource adds its own slash after these
// names.
std::string Trimmed(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::unique_ptr<AssetsOverlay>& Holder() {
    // Lives until the program ends normally; its destruction then removes the scratch folder
    // through the destructor.
    static std::unique_ptr<AssetsOverlay> overlay;
    return overlay;
}

}  // namespace

AssetsOverlay::~AssetsOverlay() {
    // m_Folder is set only once Build has created the folder, so an overlay that was never built
    // removes nothing. The error_code form keeps a failed removal from throwing out of the
    // destructor.
    if (m_Folder.empty()) return;
    std::error_code ec;
    fs::remove_all(m_Folder, ec);
}

AssetsOverlay* AssetsOverlay::Current() { return Holder().get(); }

AssetsOverlay& AssetsOverlay::Install() {
    // An overlay installed earlier is destroyed here along with its scratch folder, so pointers
    // got from Current() before this call no longer hold.
    Holder() = std::make_unique<AssetsOverlay>();
    return *Holder();
}

bool AssetsOverlay::Build(const std::string& gameAssets, const std::string& overlay, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(overlay, ec)) {
        error = "--overlay " + overlay + ": not a folder";
        return false;
    }
    if (!fs::is_directory(gameAssets, ec)) {
        error = "--assets " + gameAssets + ": not a folder";
        return false;
    }
    m_Game = Trimmed(gameAssets);
    // Two forms are kept: the folder as the user gave it, for messages, and an absolute one for
    // file access, which does not depend on the working directory later on.
    m_OverlayShown = Trimmed(overlay);
    m_Overlay = fs::absolute(m_OverlayShown, ec).lexically_normal().string();

    // A new folder of our own each run: never one someone else made or another run uses.
    std::random_device seed;
    std::mt19937_64 random(seed() ^ static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < 100 && m_Folder.empty(); ++attempt) {
        std::ostringstream name;
        name << "lockwyn-overlay-" << std::hex << random();
        fs::path folder = fs::temp_directory_path(ec) / name.str();
        // create_directory answers false without an error when the name is already taken, so the
        // loop tries another name rather than adopting a folder it did not make.
        if (!ec && fs::create_directory(folder, ec) && !ec) m_Folder = folder.string();
    }
    if (m_Folder.empty()) {
        error = "--overlay: cannot make a scratch folder under " + fs::temp_directory_path(ec).string();
        return false;
    }
    // The game's files go in first, so that Refresh can put the overlay's over them.
    // m_OverlayFiles is still empty at this point, so each overlay file it finds counts as new.
    fs::copy(m_Game, m_Folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "--overlay: cannot copy " + m_Game + " to " + m_Folder + ": " + ec.message();
        return false;
    }
    Refresh();
    return true;
}

bool AssetsOverlay::Refresh() {
    std::error_code ec;
    std::set<std::string> seen;
    bool changed = false;
    fs::recursive_directory_iterator it(m_Overlay, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // Editors' backups and the folder's own tools stay out (".git", ".swp", ...).
        if (p.filename().string().rfind('.', 0) == 0) {
            // Has to come before the loop's increment, which would otherwise step down into the
            // hidden folder.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        const std::string rel = fs::relative(p, m_Overlay, ec).generic_string();
        if (ec || rel.empty()) continue;
        seen.insert(rel);
        const long long mtime = ModTime(p);
        auto known = m_OverlayFiles.find(rel);
        // Any difference counts, an older time too, so putting back an earlier copy of a file is
        // also noticed.
        if (known != m_OverlayFiles.end() && known->second == mtime) continue;
        m_OverlayFiles[rel] = mtime;
        placeFile(rel);
        changed = true;
    }
    // A file taken out of the overlay: the game's own comes back, or nothing.
    for (auto known = m_OverlayFiles.begin(); known != m_OverlayFiles.end();) {
        if (seen.count(known->first)) {
            ++known;
            continue;
        }
        const fs::path dst = fs::path(m_Folder) / known->first;
        // The placed file has to go first: copy_file without options refuses to write over an
        // existing one.
        fs::remove(dst, ec);
        if (fs::is_regular_file(fs::path(m_Game) / known->first, ec))
            fs::copy_file(fs::path(m_Game) / known->first, dst, ec);
        // The game's table is back unmerged, so a row map left here would send findings to the
        // wrong rows.
        m_Merged.erase(known->first);
        known = m_OverlayFiles.erase(known);
        changed = true;
    }
    return changed;
}

void AssetsOverlay::FollowEdits() {
    engine::SetContentEditFolder(m_Overlay);
    // Shared because the hook runs after this function has returned; it holds the time of the next
    // poll.
    auto next = std::make_shared<float>(0.f);
    // The reload polls the combined folder as often; a change shows within about half a second.
    engine::Engine::Get().Hooks(engine::FramePhase::BeginFrame).Add([next] {
        const float now = engine::Time::unscaledTime();
        if (now < *next) return;
        *next = now + 0.25f;
        if (AssetsOverlay* overlay = Current()) overlay->Refresh();
    });
}

void AssetsOverlay::placeFile(const std::string& rel) {
    std::error_code ec;
    const fs::path src = fs::path(m_Overlay) / rel;
    const fs::path dst = fs::path(m_Folder) / rel;
    fs::create_directories(dst.parent_path(), ec);
    fs::remove(dst, ec);
    // Dropped before the outcome is known: if the table can no longer be merged and is copied
    // whole, no old row map remains. A successful merge stores a new one below.
    m_Merged.erase(rel);

    nlohmann::json game, mine;
    // All three must hold. A table that the game lacks, or that cannot be read on either side, is
    // copied whole from the overlay.
    if (IsTable(rel) && ReadTable(fs::path(m_Game) / rel, game) && ReadTable(src, mine)) {
        // The overlay's rows take the place of the game's rows with their key (all pages of a
        // level's answer, say); rows with a new key follow the game's.
        std::map<std::string, std::vector<std::size_t>> byKey;
        for (std::size_t i = 0; i < mine.size(); ++i)
            if (std::string key = RowKey(mine[i]); !key.empty()) byKey[key].push_back(i);
        Merged merged;
        // These point into game and mine, so neither array may change until the text has been
        // written.
        std::vector<const nlohmann::json*> rows;
        std::set<std::string> placed;
        for (std::size_t j = 0; j < game.size(); ++j) {
            const std::string key = RowKey(game[j]);
            auto own = key.empty() ? byKey.end() : byKey.find(key);
            if (own == byKey.end()) {
                rows.push_back(&game[j]);
                merged.rows.push_back({false, j});
            } else if (placed.insert(key).second) {
                // With game keys 1, 2, 2, 3 and overlay keys 2, 4, the first 2 is replaced by the
                // overlay's row and the second is dropped. The result is game row 0, overlay row
                // 0, game row 3, overlay row 1.
                for (std::size_t i : own->second) {
                    rows.push_back(&mine[i]);
                    merged.rows.push_back({true, i});
                }
            }
        }
        for (std::size_t i = 0; i < mine.size(); ++i) {
            // Rows without a key get past this test as well, since an empty key never enters
            // placed.
            if (placed.count(RowKey(mine[i]))) continue;
            rows.push_back(&mine[i]);
            merged.rows.push_back({true, i});
        }
        // One row a line: findings name rows by index, which ShownAsSource maps back.
        std::string text = "[\n";
        for (std::size_t r = 0; r < rows.size(); ++r) text += "  " + rows[r]->dump() + (r + 1 < rows.size() ? ",\n" : "\n");
        text += "]\n";
        std::ofstream(dst, std::ios::binary) << text;
        m_Merged[rel] = std::move(merged);
        return;
    }
    // Copied, not linked: tools that walk the folder take a link's target for the file.
    fs::copy_file(src, dst, fs::copy_options::overwrite_existing, ec);
}

engine::ContentError AssetsOverlay::ShownAsSource(const engine::ContentError& error) const {
    engine::ContentError out = error;
    if (m_Folder.empty()) return out;
    out.message = ReplaceAll(out.message, m_Folder, m_OverlayShown);
    const std::string prefix = m_Folder + "/";
    // A finding outside the scratch folder keeps its file and path; only its message may have
    // changed.
    if (error.file.rfind(prefix, 0) != 0) return out;
    const std::string rel = error.file.substr(prefix.size());
    auto merged = m_Merged.find(rel);
    if (merged != m_Merged.end()) {
        // "/12/NextID" of the combined table is "/2/NextID" of the overlay's.
        std::size_t end = error.path.find('/', 1);
        std::string first = error.path.size() > 1 ? error.path.substr(1, end == std::string::npos ? std::string::npos : end - 1) : "";
        // At most nine digits, so stoul cannot overflow; a longer number or a member name is not
        // taken as a row index.
        bool number = !first.empty() && first.find_first_not_of("0123456789") == std::string::npos && first.size() < 10;
        std::size_t index = number ? std::stoul(first) : 0;
        if (number && index < merged->second.rows.size()) {
            const RowSource& row = merged->second.rows[index];
            out.file = (row.fromOverlay ? m_OverlayShown : m_Game) + "/" + rel;
            out.path = "/" + std::to_string(row.index) + (end == std::string::npos ? "" : error.path.substr(end));
            // Table findings also say "row N" in words.
            out.message = ReplaceAll(out.message, "row " + first + ":", "row " + std::to_string(row.index) + ":");
            return out;
        }
        // The finding names no known row, so it is shown against the overlay's table as a whole.
        out.file = m_OverlayShown + "/" + rel;
        return out;
    }
    out.file = (m_OverlayFiles.count(rel) ? m_OverlayShown : m_Game) + "/" + rel;
    return out;
}
