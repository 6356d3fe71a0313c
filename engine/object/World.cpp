/*
 * Takes objects from their first Start to the moment they are freed, and steps the routines they
 * own. Behaviours enter through Register, wait in the pending list for RunStarts, and are then
 * reached by the update passes through weak references, so one freed in mid-pass reads as null.
 * Destruction has two stages: the hooks run on marked trees that still exist, and the memory goes
 * afterwards. The scene accessors index slots 0 and 1 directly, so the constructor and Clear both
 * fill them.
 */
#include "engine/object/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

World& World::Get() {
    static auto& world = *new World();  // never freed (static teardown)
    return world;
}

World::World() {
    // The order matters, as the accessors pick scenes by position. These two get ids 0 and 1.
    m_Scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", m_NextSceneId++));
    m_Scenes.push_back(std::make_unique<Scene>("", m_NextSceneId++));
}

Scene& World::PersistentScene() { return *m_Scenes[0]; }
Scene& World::ActiveScene() { return *m_Scenes[1]; }

std::vector<Scene*> World::LoadedScenes() { return {m_Scenes[1].get(), m_Scenes[0].get()}; }

// Trees are walked with a list of their own, not by recursion: they may be deep.
void World::MarkTreeDestroyed(GameObject& object) {
    object.transform().NoteChanged();  // marked objects are no longer drawn
    std::vector<GameObject*> open{&object};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        o->MarkDestroyed();
        for (auto& c : o->m_Components) c->MarkDestroyed();
        Transform& t = o->transform();
        for (int i = 0; i < t.childCount(); ++i) open.push_back(&t.GetChild(i)->gameObject());
    }
}

void World::RunDestroyHooks(GameObject& object) {
    // Disable and destroy hooks of the object, then of its children. A hook may add, move or
    // free objects: each is reached afresh through a weak reference.
    WalkScope walk;
    std::vector<WeakRef<GameObject>> open{WeakRef<GameObject>(&object)};
    while (!open.empty()) {
        // Null when an earlier hook freed the object after it was pushed.
        GameObject* o = open.back().Get();
        open.pop_back();
        if (!o) continue;
        // Components go from last to first, and the index is checked again because a hook may
        // shrink the list. With three components i runs 2, 1, 0; if the first hook leaves only
        // one, i = 1 is skipped and 0 still runs.
        for (std::size_t i = o->m_Components.size(); i-- > 0;)
            if (i < o->m_Components.size()) o->m_Components[i]->RunDestroy();
        o->m_ActiveInHierarchy = false;
        Transform& t = o->transform();
        // Read after the component hooks, so children they added are visited too. Pushing from
        // last to first makes child 0 come off the list first.
        for (int i = t.childCount(); i-- > 0;) open.emplace_back(&t.GetChild(i)->gameObject());
    }
}

void World::CollectTree(GameObject& object, std::vector<WeakRef<GameObject>>& out) {
    // Plain pointers are enough on this walk: no hook runs between a push and its pop.
    std::vector<GameObject*> open{&object};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        out.emplace_back(o);
        Transform& t = o->transform();
        for (int i = 0; i < t.childCount(); ++i) open.push_back(&t.GetChild(i)->gameObject());
    }
}

std::vector<WeakRef<GameObject>> World::RunTreeHooks(const std::vector<WeakRef<GameObject>>& roots) {
    // The members are listed before the first hook runs, since afterwards a tree may have lost
    // some of them.
    std::vector<WeakRef<GameObject>> all;
    for (const auto& r : roots)
        if (GameObject* o = r.Get()) CollectTree(*o, all);
    for (const auto& r : roots)
        if (GameObject* o = r.Get()) RunDestroyHooks(*o);
    // A hook may have moved an object out of its tree, before its own hooks ran: it is still
    // marked destroyed, so it gets them now (they run once) and is freed with the rest.
    for (const auto& r : all)
        if (GameObject* o = r.Get()) RunDestroyHooks(*o);
    return all;
}

void World::FreeLeftovers(const std::vector<WeakRef<GameObject>>& all) {
    // Freeing an object frees its subtree, so later entries from below it read null and are passed
    // over.
    for (const auto& r : all)
        if (GameObject* o = r.Get()) FreeObject(*o);
}

void World::FreeObject(GameObject& object) {
    std::unique_ptr<GameObject> owned;
    // The owner is the parent transform, or the scene for a root. With neither, `owned` stays
    // empty and nothing is freed here.
    if (Transform* p = object.transform().parent()) owned = p->DetachChild(object);
    else if (Scene* s = object.scene()) owned = s->RemoveRoot(object);
    // `owned` frees the object and its subtree here.
}

Scene& World::ReplaceActiveScene(const std::string& name) {
    std::unique_ptr<Scene> old = std::move(m_Scenes[1]);
    // The new scene is in its slot before the hooks run, so a hook that asks for ActiveScene()
    // gets this one and not the scene being torn down.
    m_Scenes[1] = std::make_unique<Scene>(name, m_NextSceneId++);
    old->MarkUnloaded();
    // The roots as they are now: a hook that moves an object to the root adds to the list.
    std::vector<WeakRef<GameObject>> roots;
    for (auto& root : old->m_Roots) {
        // The whole scene is marked before the first hook, so a hook that looks at another object
        // of it finds that one marked as well.
        MarkTreeDestroyed(*root);
        roots.emplace_back(root.get());
    }
    std::vector<WeakRef<GameObject>> all = RunTreeHooks(roots);
    // Frees the roots the old scene still holds. Their weak references then read null, which
    // leaves FreeLeftovers just the objects that went elsewhere.
    old.reset();
    FreeLeftovers(all);  // moved to another scene by a hook
    // The slot is read again here, so if a hook replaced the scene once more, the caller gets the
    // latest one.
    return *m_Scenes[1];
}

void World::Clear() {
    std::vector<WeakRef<GameObject>> roots;
    for (auto& scene : m_Scenes)
        for (auto& root : scene->m_Roots) {
            MarkTreeDestroyed(*root);
            roots.emplace_back(root.get());
        }
    // The returned list isn't needed: an object moved between scenes is freed with the scene that
    // now holds it.
    RunTreeHooks(roots);
    m_Scenes.clear();
    // Emptied after the scenes are gone, because a living behaviour keeps its index into this list
    // and Unregister would use it.
    m_Updates.clear();
    m_PendingStart.clear();
    m_DestroyObjects.clear();
    m_DestroyComponents.clear();
    m_Routines.clear();
    // The id counter runs on: on a world that has replaced no scene, the first Clear hands out 2
    // and 3.
    m_Scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", m_NextSceneId++));
    m_Scenes.push_back(std::make_unique<Scene>("", m_NextSceneId++));
}

void World::Register(Behaviour& b) {
    // A negative index means not listed, so registering twice adds one update entry. The pending
    // list may get the same behaviour twice; the m_Started test in RunStarts drops the repeat.
    if (b.m_UpdateIndex < 0) {
        b.m_UpdateIndex = static_cast<int>(m_Updates.size());
        m_Updates.emplace_back(&b);
    }
    if (!b.m_Started) m_PendingStart.emplace_back(&b);
}

void World::Unregister(Behaviour& b) {
    if (b.m_UpdateIndex >= 0) {
        // The slot is emptied and not erased, so the indices of other behaviours and any pass now
        // walking the list stay right. RunStarts closes the gaps.
        m_Updates[b.m_UpdateIndex].Reset();
        b.m_UpdateIndex = -1;
        m_UpdatesDirty = true;
    }
}

// Queues and nothing more. Unlike the component overload below it marks nothing, and
// FlushDestroyed doesn't either, so the tree has to be marked by the caller.
void World::QueueDestroy(GameObject& object) { m_DestroyObjects.emplace_back(&object); }

void World::QueueDestroy(Component& component) {
    // Marked at once, so the update passes skip it from now on, though it stays in its object
    // until FlushDestroyed.
    component.MarkDestroyed();
    component.transform().NoteChanged();
    m_DestroyComponents.emplace_back(&component);
}

void World::RunStarts() {
    if (m_UpdatesDirty) {
        // Closes the gaps in place and keeps the order: A, empty, B becomes A, B, and B's stored
        // index goes from 2 to 1. The index must change with the slot, or Unregister would clear
        // another behaviour's entry.
        std::size_t out = 0;
        for (std::size_t i = 0; i < m_Updates.size(); ++i) {
            Behaviour* b = m_Updates[i].Get();
            if (!b) continue;
            b->m_UpdateIndex = static_cast<int>(out);
            m_Updates[out++] = m_Updates[i];
        }
        m_Updates.resize(out);
        m_UpdatesDirty = false;
    }
    // Behaviours that become live during a Start are started in the same pass.
    for (int round = 0; round < 64 && !m_PendingStart.empty(); ++round) {
        std::vector<WeakRef<Behaviour>> batch;
        // Swapped out so that a Start which registers others adds to a fresh list and not to the
        // one being walked. After 64 rounds the remainder waits for the next call, so an endless
        // chain of Starts can't hang the frame.
        batch.swap(m_PendingStart);
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            // One that isn't live leaves the queue here. As m_Started is still false, the next
            // Register queues it again.
            if (!b || b->IsDestroyed() || !b->m_Live || b->m_Started) continue;
            // Set before the call, so being registered again from inside Start doesn't queue a
            // second one.
            b->m_Started = true;
            b->Start();
        }
    }
}

void World::RunUpdates() {
    // The count is taken once, so behaviours added during the pass are not reached by it.
    // Unregister leaves the list's length alone, which keeps i in range.
    std::size_t n = m_Updates.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = m_Updates[i].Get();
        if (b && b->m_Live && b->m_Started && !b->IsDestroyed()) b->Update();
    }
}

void World::RunLateUpdates() {
    // Counted afresh, so this list may include behaviours added by RunUpdates; those without a
    // Start yet are held back by the m_Started test.
    std::size_t n = m_Updates.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = m_Updates[i].Get();
        if (b && b->m_Live && b->m_Started && !b->IsDestroyed()) b->LateUpdate();
    }
}

void World::RunLastLateUpdates() {
    std::size_t n = m_Updates.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = m_Updates[i].Get();
        // Only behaviours that set m_WantsLastLate take part in this third pass.
        if (b && b->m_WantsLastLate && b->m_Live && b->m_Started && !b->IsDestroyed()) b->LastLateUpdate();
    }
}

void World::FlushDestroyed() {
    // Destroy hooks may destroy more; go on until nothing is left.
    for (int round = 0; round < 64 && (!m_DestroyObjects.empty() || !m_DestroyComponents.empty()); ++round) {
        std::vector<WeakRef<Component>> comps;
        // Components go before objects in each round. What the hooks queue meanwhile lands in the
        // emptied lists and is taken by the next round, or by the next call once 64 rounds are
        // used up.
        comps.swap(m_DestroyComponents);
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            c->RunDestroy();
            GameObject& owner = c->gameObject();
            auto& list = owner.m_Components;
            // The object holds its components by unique pointer, so erasing the entry is what
            // frees `c`.
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        std::vector<WeakRef<GameObject>> objs;
        objs.swap(m_DestroyObjects);
        // Hooks of all queued trees run before the first tree is freed, so a hook can still reach
        // objects in another queued tree.
        std::vector<WeakRef<GameObject>> all = RunTreeHooks(objs);
        for (auto& ref : objs)
            if (GameObject* o = ref.Get()) FreeObject(*o);
        FreeLeftovers(all);
    }
}

// --- routines ---

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine, std::string name) {
    if (!owner.m_Live) {
        Log::Warning("routine '" + name + "' not started: " + owner.gameObject().Path() + " is inactive or disabled");
        return {};
    }
    if (!routine.Valid()) return {};
    auto r = std::make_unique<RunningRoutine>();
    r->id = m_NextRoutineId++;
    r->owner = WeakRef<Behaviour>(&owner);
    r->name = std::move(name);
    r->routine = std::move(routine);
    RoutineHandle handle{r->id};
    // Refers to the heap object, not to the list slot: the routine may start others, and the list
    // may then move its slots.
    RunningRoutine& ref = *r;
    m_Routines.push_back(std::move(r));
    // The first stretch runs right here, up to the first wait. The entry is listed already, so the
    // routine can be stopped from within it; if it ends, the empty entry stays until
    // ResumeRoutines erases it.
    if (!Step(ref)) ref.routine.Reset();
    return handle;
}

void World::Stop(RunningRoutine& r) {
    // Any routine may stop any other, including one that is running further out (a routine
    // that started the one now running): those are freed once they suspend.
    if (r.running) r.stopRequested = true;
    else r.routine.Reset();
}

bool World::Step(RunningRoutine& r) {
    // Answers true because false would make the caller reset a routine whose frame is still
    // running.
    if (r.running) return true;  // already on the stack further out
    r.running = true;
    bool alive = r.routine.Resume();
    r.running = false;
    if (!alive || r.stopRequested) return false;
    // Waits become absolute marks. At time 10, a wait of 1.5 seconds gives wakeTime 11.5. In frame
    // 7, NextFrame gives wakeFrame 8, while EndOfFrame gives 7 and so can be met by the end phase
    // of the same frame.
    const WaitRequest& w = r.routine.Pending();
    switch (w.kind) {
        case WaitKind::Seconds: r.wakeTime = Time::time() + w.seconds; break;
        case WaitKind::UnscaledSeconds: r.wakeTime = Time::unscaledTime() + w.seconds; break;
        case WaitKind::NextFrame:
        case WaitKind::None: r.wakeFrame = Time::frameCount() + 1; break;
        case WaitKind::EndOfFrame: r.wakeFrame = Time::frameCount(); break;
    }
    return true;
}

void World::ResumeRoutines(WaitKind phase) {
    // Routines started by the ones resumed here lie past `n` and are left for a later call.
    std::size_t n = m_Routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RunningRoutine& r = *m_Routines[i];
        if (!r.routine.Valid()) continue;
        Behaviour* owner = r.owner.Get();
        if (!owner || owner->IsDestroyed() || !owner->m_Live) {
            // The routine is dropped, not paused: enabling the owner again doesn't bring it back.
            r.routine.Reset();
            continue;
        }
        WaitKind kind = r.routine.Pending().kind;
        bool due = false;
        if (phase == WaitKind::EndOfFrame) {
            due = kind == WaitKind::EndOfFrame && Time::frameCount() >= r.wakeFrame;
        } else {
            switch (kind) {
                case WaitKind::Seconds: due = Time::time() >= r.wakeTime; break;
                case WaitKind::UnscaledSeconds: due = Time::unscaledTime() >= r.wakeTime; break;
                case WaitKind::NextFrame:
                case WaitKind::None: due = Time::frameCount() >= r.wakeFrame; break;
                case WaitKind::EndOfFrame: break;
            }
        }
        if (due && !Step(r)) r.routine.Reset();
    }
    // Entries are erased only after the loop, since a resumed routine may stop others whose slots
    // the loop has yet to visit.
    std::erase_if(m_Routines, [](const std::unique_ptr<RunningRoutine>& r) { return !r->routine.Valid(); });
}

void World::StopRoutine(const Behaviour& owner, RoutineHandle handle) {
    for (auto& r : m_Routines)
        if (r->id == handle.id && r->owner.Get() == &owner) Stop(*r);
}

void World::StopRoutine(const Behaviour& owner, const std::string& name) {
    for (auto& r : m_Routines)
        if (r->owner.Get() == &owner && r->name == name) Stop(*r);
}

void World::StopAllRoutines(const Behaviour& owner) {
    for (auto& r : m_Routines)
        if (r->owner.Get() == &owner) Stop(*r);
}

int World::RunningRoutineCount() const {
    int n = 0;
    for (auto& r : m_Routines)
        if (r->routine.Valid()) ++n;
    return n;
}

}  // namespace engine
