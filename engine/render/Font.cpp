/*
 * Turns font names into files and files into open SDL_ttf faces, caching each step in one
 * registry. Font::Get picks a primary file and, where one exists, a CJK fallback, then opens a
 * face to prove the primary usable. Face hands out faces by file, size and style through OpenFace,
 * which gets the bytes from LoadFile. FaceFor chooses which of a font's files draws a character.
 * Failures are remembered until ClearAll, which also closes the faces and releases the bytes they
 * read from.
 */
#include "engine/render/Font.h"

#include <SDL.h>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define LOCKWYN_HAS_MMAP 1
#endif

#include <filesystem>
#include <list>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/TtfLibrary.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// OpenFace takes two keys as equal when neither sorts before the other, so a field left out of
// operator< would make different faces share one entry.
struct FaceKey {
    std::string file;
    int size;
    FontStyle style;
    bool operator<(const FaceKey& o) const {
        if (file != o.file) return file < o.file;
        if (size != o.size) return size < o.size;
        return style < o.style;
    }
};

// Open faces, most recently used first. A face per size keeps SDL_ttf's glyph cache useful.
constexpr std::size_t kMaxFaces = 24;

// A font file's bytes, kept for every face opened from it: FreeType then reads memory, not the
// file through thousands of small seeks and reads. Mapped where the platform can (only the
// pages read count as memory), else loaded.
struct FontFile {
    const void* data = nullptr;
    std::size_t size = 0;
    // Chooses how ClearAll releases the bytes: munmap when true, SDL_free when false.
    bool mapped = false;
};

struct FontRegistry {
    std::string folder;
    // LoadFile hands out pointers to these entries. Map nodes don't move when others are added, so
    // the pointers hold until ClearAll.
    std::map<std::string, FontFile> files;
    std::map<std::string, std::shared_ptr<Font>> fonts;
    std::set<std::string> failedNames;
    std::set<std::string> brokenFiles;
    std::list<std::pair<FaceKey, TTF_Font*>> faces;
};

FontRegistry& FontReg() {
    static auto* r = new FontRegistry();  // open faces stay reachable until the process ends
    return *r;
}

// Only called once a face exists, so the library is loaded.
const TtfLibrary& FontTtf() { return *TtfLibrary::Get(); }

bool EnsureTtf() { return TtfLibrary::Get() != nullptr; }  // a failure is logged once

int StyleFlags(FontStyle s) {
    switch (s) {
        case FontStyle::Normal: return TTF_STYLE_NORMAL;
        case FontStyle::Bold: return TTF_STYLE_BOLD;
        case FontStyle::Italic: return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    }
    return TTF_STYLE_NORMAL;
}

bool IsFile(const std::string& p) {
    std::error_code ec;
    // The error_code overload makes a path that can't be examined count as no file instead of
    // throwing.
    return !p.empty() && fs::is_regular_file(p, ec);
}

// The first existing file among `candidates`, or "".
std::string FirstExisting(const std::vector<std::string>& candidates) {
    for (auto& c : candidates)
        if (IsFile(c)) return c;
    return {};
}

// Empty while no folder is set, which leaves callers with their fixed system paths or the bare
// name.
std::vector<std::string> InFolder(const std::string& file) {
    std::vector<std::string> out;
    if (!FontReg().folder.empty()) out.push_back((fs::path(FontReg().folder) / file).string());
    return out;
}

std::vector<std::string> LatinCandidates() {
    auto c = InFolder("DejaVuSans.ttf");
    c.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    c.push_back("/system/fonts/Roboto-Regular.ttf");  // Android
    return c;
}

std::vector<std::string> CjkCandidates() {
    auto c = InFolder("wqy-microhei.ttc");
    c.push_back("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    c.push_back("/system/fonts/NotoSansCJK-Regular.ttc");  // Android
    c.push_back("/system/fonts/DroidSansFallback.ttf");
    return c;
}

// For "ui" this tries ui, ui.ttf, ui.otf and ui.ttc in the font folder, then "ui" as a path of its
// own.
std::vector<std::string> NamedCandidates(const std::string& name) {
    std::vector<std::string> c;
    for (const char* ext : {"", ".ttf", ".otf", ".ttc"}) {
        for (auto& p : InFolder(name + ext)) c.push_back(p);
    }
    c.push_back(name);  // a path given as the name
    return c;
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

// Answers the cached bytes or reads them now. On failure it fills `error`, returns null and caches
// nothing; remembering broken files is left to OpenFace.
const FontFile* LoadFile(const std::string& path, std::string& error) {
    FontRegistry& r = FontReg();
    if (auto it = r.files.find(path); it != r.files.end()) return &it->second;
    FontFile f;
#ifdef LOCKWYN_HAS_MMAP
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // An empty file can't be mapped, so it falls through to the SDL path below, which reports it.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) f = {p, static_cast<std::size_t>(st.st_size), true};
    }
    // The mapping stays valid after its descriptor is closed.
    if (fd >= 0) ::close(fd);
#endif
    if (!f.data) {
        std::size_t size = 0;
        void* p = SDL_LoadFile(path.c_str(), &size);  // also reads from an Android package
        if (!p || size == 0) {
            SDL_free(p);
            error = SDL_GetError();
            if (error.empty()) error = "empty file";
            return nullptr;
        }
        f = {p, size, false};
    }
    return &(r.files[path] = f);
}

TTF_Font* OpenFace(const FaceKey& key) {
    FontRegistry& r = FontReg();
    // A hit moves to the front, which keeps the list in order of use. Splicing relinks the node,
    // so `it` still points to the same face.
    for (auto it = r.faces.begin(); it != r.faces.end(); ++it)
        if (!(it->first < key) && !(key < it->first)) {
            r.faces.splice(r.faces.begin(), r.faces, it);
            return it->second;
        }
    if (r.brokenFiles.count(key.file) || !EnsureTtf()) return nullptr;
    std::string error;
    const FontFile* file = LoadFile(key.file, error);
    TTF_Font* f = nullptr;
    if (file) {
        // The stream reads the registry's bytes without copying them, so they must outlive the
        // face. The 1 passed to OpenFontRW gives the stream to SDL_ttf, which closes it even when
        // opening fails.
        SDL_RWops* rw = SDL_RWFromConstMem(file->data, static_cast<int>(file->size));
        f = rw ? FontTtf().OpenFontRW(rw, 1, key.size) : nullptr;
        if (!f) error = SDL_GetError();
    }
    if (!f) {
        // Marks the file for every size and style, so later requests that need a new face return
        // null without another log line.
        r.brokenFiles.insert(key.file);
        Log::Error("font file " + key.file + ": " + error);
        return nullptr;
    }
    // Style and hinting are set on the face itself, which is why the style belongs in the key.
    FontTtf().SetFontStyle(f, StyleFlags(key.style));
    FontTtf().SetFontHinting(f, TTF_HINTING_NONE);
    r.faces.emplace_front(key, f);
    // The new face is at the front and can't be the one closed. With 24 open, a 25th closes the
    // least recently used, so a TTF_Font* shouldn't be kept across later requests for faces.
    while (r.faces.size() > kMaxFaces) {
        FontTtf().CloseFont(r.faces.back().second);
        r.faces.pop_back();
    }
    return f;
}

}  // namespace

void Font::SetFontFolder(std::string folder) {
    // Setting the same folder again keeps the caches. A different one drops them, since the files
    // found and the names that failed depend on it.
    if (FontReg().folder == folder) return;
    ClearAll();
    FontReg().folder = std::move(folder);
}

void Font::ClearAll() {
    FontRegistry& r = FontReg();
    // Faces are closed before the bytes are released because they still read from them.
    for (auto& [key, face] : r.faces) FontTtf().CloseFont(face);
    r.faces.clear();
    for (auto& [path, file] : r.files) {
#ifdef LOCKWYN_HAS_MMAP
        if (file.mapped) {
            ::munmap(const_cast<void*>(file.data), file.size);
            continue;
        }
#endif
        SDL_free(const_cast<void*>(file.data));
    }
    r.files.clear();
    r.fonts.clear();
    r.failedNames.clear();
    r.brokenFiles.clear();
}

// Follows the same search as Get but returns the problem as text, or an empty string when the
// files open. It neither consults nor updates the lists of failures, so a file that failed before
// is tried again. Its test faces are closed at once and never enter the face cache, though the
// loaded bytes stay.
std::string Font::Problem(const std::string& name) {
    std::vector<std::string> tried = name == "default" ? LatinCandidates() : NamedCandidates(name);
    std::string primary = FirstExisting(tried);
    std::string cjk = FirstExisting(CjkCandidates());
    if (name == "default" && primary.empty()) primary = cjk;
    if (primary.empty()) return "font \"" + name + "\": no such file (looked for " + Joined(tried) + ")";
    if (!EnsureTtf()) return std::string("fonts can't be drawn: ") + TtfLibrary::Error();
    for (const std::string& path : {primary, cjk}) {
        if (path.empty()) continue;
        std::string error;
        const FontFile* file = LoadFile(path, error);
        TTF_Font* f = nullptr;
        if (file) {
            SDL_RWops* rw = SDL_RWFromConstMem(file->data, static_cast<int>(file->size));
            f = rw ? FontTtf().OpenFontRW(rw, 1, 16) : nullptr;
            if (!f) error = SDL_GetError();
        }
        if (!f) return "font file " + path + ": " + error;
        FontTtf().CloseFont(f);
    }
    return {};
}

// Both outcomes are cached by name: a font is shared by later callers, and a failed name gives
// null without another search until ClearAll.
std::shared_ptr<Font> Font::Get(const std::string& name) {
    FontRegistry& r = FontReg();
    if (auto it = r.fonts.find(name); it != r.fonts.end()) return it->second;
    if (r.failedNames.count(name)) return nullptr;

    std::vector<std::string> tried = name == "default" ? LatinCandidates() : NamedCandidates(name);
    std::string primary = FirstExisting(tried);
    std::string cjk = FirstExisting(CjkCandidates());
    if (name == "default" && primary.empty()) primary = cjk;  // a CJK font still sets Latin text
    if (primary.empty()) {
        r.failedNames.insert(name);
        Log::Error("font \"" + name + "\": no such file (looked for " + Joined(tried) + ")");
        return nullptr;
    }
    std::vector<std::string> files{primary};
    // When the CJK file already serves as primary it isn't listed twice.
    if (!cjk.empty() && cjk != primary) files.push_back(cjk);
    auto font = std::make_shared<Font>(name, std::move(files));
    // A damaged file shows here, once, rather than as empty text later.
    if (!font->Face(0, 16, FontStyle::Normal)) {
        // OpenFace has already logged a broken file, so only the name is noted. The fallback file
        // isn't tested here; if it fails later, FaceFor passes over it.
        r.failedNames.insert(name);
        return nullptr;
    }
    r.fonts[name] = font;
    return font;
}

TTF_Font* Font::Face(int index, int pixelSize, FontStyle style) {
    if (index < 0 || index >= faceCount()) return nullptr;
    // Sizes below 1 share the cached face of size 1.
    if (pixelSize < 1) pixelSize = 1;
    return OpenFace({m_Files[index], pixelSize, style});
}

// Tries the files in order, so the primary wins whenever it has the glyph. Looking may open faces
// and reorder the cache. The result is 0 also when no file has the glyph, so it doesn't prove that
// the character can be drawn.
int Font::FaceFor(char32_t cp, int pixelSize, FontStyle style) {
    for (int i = 0; i < faceCount(); ++i) {
        TTF_Font* f = Face(i, pixelSize, style);
        if (f && FontTtf().GlyphIsProvided32(f, static_cast<Uint32>(cp))) return i;
    }
    return 0;
}

}  // namespace engine
