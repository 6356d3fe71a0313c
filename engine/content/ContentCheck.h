#pragma once
// The content check behind `lockwyn check`: loads every scene, object template, data asset,
// sprite and sprite atlas under an assets folder, then runs the checks other parts registered
// (FSM graphs, tables, ...), and gathers every content error with its file and location.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/JsonReadContext.h"

namespace engine {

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

// Runs every check (the engine's own first). True when no content error was found.
bool CheckContent(const std::string& assetsDir, ContentReport& report);

}  // namespace engine
