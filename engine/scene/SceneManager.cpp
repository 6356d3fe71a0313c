/*
 * Holds at most one requested scene name and swaps scenes when ApplyPendingLoad is called, using
 * the installed builder and exists query.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/object/World.h"

namespace engine {

bool SceneManager::SceneExists(const std::string& name) { return s_Exists ? s_Exists(name) : false; }

void SceneManager::LoadScene(const std::string& name) {
    // Without an exists query, any name is accepted.
    if (s_Exists && !s_Exists(name)) {
        Log::Error("scene \"" + name + "\" not found");
        return;
    }
    s_Pending = name;
}

bool SceneManager::ApplyPendingLoad() {
    if (s_Pending.empty()) return false;
    std::string name = std::move(s_Pending);
    // Cleared before building, so a LoadScene made by the builder or a listener stays pending for
    // the next call.
    s_Pending.clear();
    Scene& before = World::Get().ActiveScene();
    // Copied first, because the old scene may be gone after the replacement.
    SceneInfo old{before.name(), before.id()};
    Scene& scene = World::Get().ReplaceActiveScene(name);
    SceneInfo next{scene.name(), scene.id()};
    if (s_Builder && !s_Builder(name, scene)) Log::Error("scene \"" + name + "\" could not be built");
    s_Changed(old, next);
    return true;
}

SceneInfo SceneManager::GetActiveScene() {
    Scene& s = World::Get().ActiveScene();
    return {s.name(), s.id()};
}

void SceneManager::Reset() {
    s_Pending.clear();
    s_Changed.Clear();
}

}  // namespace engine
