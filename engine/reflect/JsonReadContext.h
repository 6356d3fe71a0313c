#pragma once
// Where a JSON read is (file and JSON path) and where its problems go. Loaders report each
// problem once with file and location and carry on with the field's default.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Json.h"

namespace engine {

class Object;

struct ContentError {
    ContentError() = default;
    ContentError(std::string f, std::string p, std::string m, std::string k = {})
        : file(std::move(f)), path(std::move(p)), message(std::move(m)), kind(std::move(k)) {}

    std::string file;
    std::string path;  // JSON pointer, e.g. /objects/2/components/0/m_Speed
    std::string message;
    // Machine-readable class of the fault ("unknown-item", "wrong-type", ...); the content
    // check fills it in from the message when the reporter left it empty.
    std::string kind;
    std::string ToString() const;
};

class JsonReadContext {
public:
    explicit JsonReadContext(std::string file = {}) : m_File(std::move(file)) {}

    const std::string& file() const { return m_File; }
    std::string Path() const;

    // Nested location: push a key or an index, pop when done (use the Scope helper).
    void Push(std::string key) { m_Path.push_back(std::move(key)); }
    void Push(std::size_t index) { m_Path.push_back(std::to_string(index)); }
    void Pop() { m_Path.pop_back(); }
    struct Scope {
        JsonReadContext& ctx;
        template <class K>
        Scope(JsonReadContext& c, K key) : ctx(c) { ctx.Push(key); }
        ~Scope() { ctx.Pop(); }
    };

    // Reports a content error at the current location (logged at once unless quiet).
    void Error(const std::string& message);
    void ErrorAt(const std::string& path, const std::string& message);
    const std::vector<ContentError>& errors() const { return m_Errors; }
    bool ok() const { return m_Errors.empty(); }
    void SetQuiet(bool quiet) { m_Quiet = quiet; }

    // Fields present in the JSON but unknown to the type: an error by default.
    bool allowUnknownFields = false;

    // Object references ("path/in/file" strings) are resolved after the whole file is built.
    // The resolver answers the object for a path, or null.
    using ObjectResolver = std::function<Object*(const std::string& path, const std::string& component)>;
    void SetObjectResolver(ObjectResolver r) { m_Resolver = std::move(r); }
    const ObjectResolver& resolver() const { return m_Resolver; }
    void AddFixup(std::function<void(JsonReadContext&)> fixup) { m_Fixups.push_back(std::move(fixup)); }
    // Pending fixups so far; DropFixupsFrom forgets those added since (a value that was read
    // and then discarded must not be written into later).
    std::size_t FixupCount() const { return m_Fixups.size(); }
    void DropFixupsFrom(std::size_t count) {
        if (count < m_Fixups.size()) m_Fixups.resize(count);
    }
    // Runs the pending fixups (with their recorded locations).
    void RunFixups();

private:
    std::string m_File;
    std::vector<std::string> m_Path;
    std::vector<ContentError> m_Errors;
    std::vector<std::function<void(JsonReadContext&)>> m_Fixups;
    ObjectResolver m_Resolver;
    bool m_Quiet = false;
};

// Parses JSON text that may hold // and /* */ comments. On a syntax error reports it
// (with the byte position) and answers a discarded value.
Json ParseJsonText(const std::string& text, JsonReadContext& ctx);

}  // namespace engine
