/*
 * Keeps one process-wide list of the raycasters that are enabled, which they join and leave
 * through OnEnable and OnDisable. Entries are weak, so the list owns nothing, and empty ones are
 * dropped whenever it is read.
 */
#include "engine/events/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<WeakRef<BaseRaycaster>>& Raycasters() {
    static auto& list = *new std::vector<WeakRef<BaseRaycaster>>();  // never freed (static teardown)
    return list;
}

void Prune() {
    std::erase_if(Raycasters(), [](const WeakRef<BaseRaycaster>& r) { return r.Get() == nullptr; });
}

}  // namespace

BaseRaycaster::~BaseRaycaster() {
    WeakRef<BaseRaycaster> self(this);
    std::erase(Raycasters(), self);
}

// Returns the live list itself, so a caller that runs other code while iterating needs a copy.
const std::vector<WeakRef<BaseRaycaster>>& BaseRaycaster::GetRaycasters() {
    Prune();
    return Raycasters();
}

void BaseRaycaster::OnEnable() {
    WeakRef<BaseRaycaster> self(this);
    auto& list = Raycasters();
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

void BaseRaycaster::OnDisable() {
    WeakRef<BaseRaycaster> self(this);
    std::erase(Raycasters(), self);
}

}  // namespace engine
