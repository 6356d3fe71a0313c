#pragma once
// Content errors (bad JSON, unknown types and fields, broken references, damaged files) are
// logged once with file and location, and also handed to every collector alive: that is how
// the content check gathers them without parsing the log.
#include <string>
#include <vector>

#include "engine/reflect/JsonReadContext.h"

namespace engine {

void ReportContentError(const ContentError& error);
inline void ReportContentError(const std::string& file, const std::string& path, const std::string& message,
                               const std::string& kind = {}) {
    ReportContentError(ContentError{file, path, message, kind});
}
// Reports every error a quiet context gathered (loaders read quietly, then report once).
void ReportContentErrors(const JsonReadContext& ctx);

// Collects the content errors reported while it lives (main thread; collectors nest).
class ContentErrorCollector {
public:
    ContentErrorCollector();
    ~ContentErrorCollector();
    ContentErrorCollector(const ContentErrorCollector&) = delete;
    ContentErrorCollector& operator=(const ContentErrorCollector&) = delete;

    const std::vector<ContentError>& errors() const { return m_Errors; }

private:
    friend void ReportContentError(const ContentError&);
    std::vector<ContentError> m_Errors;
};

}  // namespace engine
