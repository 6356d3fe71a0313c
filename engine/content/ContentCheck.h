#pragma once
// The content check behind `lockwyn check`: loads every scene, object template, data asset,
// sprite and sprite atlas under an assets folder, then runs the checks other parts registered
// (FSM graphs, tables, ...), and gathers every content error with its file and location.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine {

class GameObject;
class Transform;

struct ContentReport {
    std::vector<ContentError> errors;
    int filesChecked = 0;  // files the checks looked at (checks add their own)
    bool ok() const { return errors.empty(); }
};

class ContentCheck {
public:
    // A check reads what it owns under `assetsDir` and reports each problem through
    // ReportContentError (logged and gathered), or appends to report.errors directly. The
    // resources are read from `assetsDir` while checks run.
    using Check = std::function<void(const std::string& assetsDir, ContentReport& report)>;
    // A check of the same name is replaced.
    static void Register(const std::string& name, Check check);
    static std::vector<std::string> Names();

private:
    friend bool CheckContent(const std::string&, ContentReport&);
    struct Entry {
        std::string name;
        Check check;
    };
    static std::vector<Entry>& Entries();
};

// An object switched off for checks to build content into: nothing built under it wakes up.
// Destroyed with everything under it when the staging ends.
class ContentStaging {
public:
    explicit ContentStaging(const std::string& name = "content check");
    ~ContentStaging();
    ContentStaging(const ContentStaging&) = delete;
    ContentStaging& operator=(const ContentStaging&) = delete;
    Transform& transform() const;
    // Destroys what was built under it.
    void Clear() const;

private:
    WeakRef<GameObject> m_Object;
};

// Builds a scene file's root objects under `holder` (whose children then stand for the scene's
// roots), quietly: the scene check reports the file's own errors. False when the file can't
// be read as a scene.
bool BuildSceneQuietly(const std::string& file, Transform& holder);

// Resource paths of the JSON files under the Resources folder that are object templates (a
// top-level object entry; not a data asset, atlas, table or graph), sorted.
std::vector<std::string> TemplatePaths();

// Runs every check (the engine's own first). True when no content error was found. The
// findings come out with their kind filled in, each once, sorted by file, then by location
// (numbers in order: row 2 before row 10), then by message. A check that throws is a finding
// of its own ("check-failed"); the other checks still run.
bool CheckContent(const std::string& assetsDir, ContentReport& report);

// The machine-readable kind of a finding whose reporter gave none, from its message
// ("wrong-type", "unknown-field", "bad-json", "missing-resource", ...; "content" for the rest).
// The kinds are listed in docs/assets.md.
std::string KindOfMessage(const std::string& message);

// Fills in missing kinds, drops repeated findings and sorts them (as CheckContent does).
void TidyFindings(std::vector<ContentError>& findings);

// The findings as a JSON array of {"file", "location", "message", "kind"} (for editors).
Json FindingsJson(const std::vector<ContentError>& findings);

}  // namespace engine
