#pragma once
// The set of live scenes and objects and the per-frame bookkeeping of their lifecycle:
// pending starts, update lists, routines and deferred destruction.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

class World {
public:
    static World& Get();

    // The scene new objects go to; the first one is an empty start-up scene.
    Scene& ActiveScene();
    // The set of objects that survive scene loads.
    Scene& PersistentScene();
    std::vector<Scene*> LoadedScenes();  // active scene, then the persistent set

    // Replaces the active scene with a new empty one named `name`: every object of the old
    // scene is destroyed now (disable and destroy hooks run). Returns the new scene.
    Scene& ReplaceActiveScene(const std::string& name);

    // Frame steps, called by the engine's loop in this order.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunLastLateUpdates();
    void ResumeRoutines(WaitKind phase);  // NextFrame/Seconds at update time, EndOfFrame at end
    void FlushDestroyed();

    // Destroys everything (tests, shutdown).
    void Clear();

    // Routine bookkeeping for behaviours.
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine, std::string name);
    void StopRoutine(const Behaviour& owner, RoutineHandle handle);
    void StopRoutine(const Behaviour& owner, const std::string& name);
    void StopAllRoutines(const Behaviour& owner);
    int RunningRoutineCount() const;

    std::size_t UpdateListSize() const { return m_Updates.size(); }

    // While one lives, a walk over objects that runs their hooks (activation, disable and
    // destroy) is in progress: freeing objects then (DestroyImmediate) is a programmer error.
    struct WalkScope {
        WalkScope() { ++s_Walks; }
        ~WalkScope() { --s_Walks; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
    };
    static int WalksInProgress() { return s_Walks; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);
    friend void DontDestroyOnLoad(GameObject&);

    World();
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void FreeObject(GameObject& object);
    static void MarkTreeDestroyed(GameObject& object);
    static void RunDestroyHooks(GameObject& object);
    static void CollectTree(GameObject& object, std::vector<WeakRef<GameObject>>& out);
    // Hooks of trees marked destroyed; answers every object they held, so that those a hook
    // moved elsewhere can be freed too (FreeLeftovers).
    static std::vector<WeakRef<GameObject>> RunTreeHooks(const std::vector<WeakRef<GameObject>>& roots);
    void FreeLeftovers(const std::vector<WeakRef<GameObject>>& all);

    struct RunningRoutine {
        std::uint64_t id;
        WeakRef<Behaviour> owner;
        std::string name;
        Routine routine;
        float wakeTime = 0;
        std::uint64_t wakeFrame = 0;
        bool stopRequested = false;
        // Running now (perhaps with others inside it): its frame can't be freed until it
        // suspends, so a stop waits for that.
        bool running = false;
    };
    void Stop(RunningRoutine& r);
    bool Step(RunningRoutine& r);

    std::vector<std::unique_ptr<Scene>> m_Scenes;  // [0] persistent, [1] active
    int m_NextSceneId = 0;
    std::vector<WeakRef<Behaviour>> m_Updates;
    std::vector<WeakRef<Behaviour>> m_PendingStart;
    std::vector<WeakRef<GameObject>> m_DestroyObjects;
    std::vector<WeakRef<Component>> m_DestroyComponents;
    std::vector<std::unique_ptr<RunningRoutine>> m_Routines;
    std::uint64_t m_NextRoutineId = 1;
    bool m_UpdatesDirty = false;
    static inline int s_Walks = 0;
};

}  // namespace engine
