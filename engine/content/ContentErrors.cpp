/*
 * Logs each content error and copies it to the collectors now alive, which add themselves to a
 * shared list when constructed and leave it when destroyed.
 */
#include "engine/content/ContentErrors.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<ContentErrorCollector*>& Collectors() {
    static auto& collectors = *new std::vector<ContentErrorCollector*>();  // never freed (static teardown)
    return collectors;
}

}  // namespace

ContentErrorCollector::ContentErrorCollector() { Collectors().push_back(this); }

ContentErrorCollector::~ContentErrorCollector() {
    auto& all = Collectors();
    // Removes by address, so collectors need not be destroyed in reverse order of creation.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ReportContentError(const ContentError& error) {
    Log::Error(error.ToString());
    for (ContentErrorCollector* c : Collectors()) c->m_Errors.push_back(error);
}

void ReportContentErrors(const JsonReadContext& ctx) {
    for (const ContentError& e : ctx.errors()) ReportContentError(e);
}

}  // namespace engine
