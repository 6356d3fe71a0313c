#pragma once
// Scenes by name, loaded in single mode at the start of the next frame.
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
public:
    // Fills a new, empty scene with the named scene's objects; false when no such scene
    // exists (the reason is logged by the builder).
    using Builder = std::function<bool(const std::string& name, Scene& into)>;
    static void SetBuilder(Builder builder) { s_Builder = std::move(builder); }
    static bool SceneExists(const std::string& name);
    using ExistsQuery = std::function<bool(const std::string& name)>;
    static void SetExistsQuery(ExistsQuery q) { s_Exists = std::move(q); }

    // Asks for the scene; it replaces the loaded scene at the start of the next frame.
    // A later request in the same frame wins.
    static void LoadScene(const std::string& name);
    static bool HasPendingLoad() { return !s_Pending.empty(); }
    // Applies a pending load: the old scene's objects are destroyed, the new one is built,
    // then activeSceneChanged(old, new) is raised.
    static bool ApplyPendingLoad();

    static SceneInfo GetActiveScene();
    static Signal<SceneInfo, SceneInfo>& activeSceneChanged() { return s_Changed; }

    static void Reset();

private:
    static inline Builder s_Builder;
    static inline ExistsQuery s_Exists;
    static inline std::string s_Pending;
    static inline Signal<SceneInfo, SceneInfo> s_Changed;
};

}  // namespace engine
