// Hooks and routines that reshape the world while it is being walked: stops of running
// routines, objects moved during a scene unload or a destroy, tweens killed by their callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/object/World.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Points at the running fixture's log from SetUp to TearDown and owns nothing. While it is null,
// Note drops its entry, so a hook may run outside a test.
std::vector<std::string>* g_EdgeLog = nullptr;

// Runs what its test gives it in each hook.
class Hooks : public Behaviour {
public:
    explicit Hooks(std::string id) : m_Id(std::move(id)) {}
    // An empty function is skipped. The callbacks capture the test's locals by reference, and
    // TearDown clears the world after those locals are gone, so an object whose callback uses them
    // must be freed, or the callback reset, before the test body ends.
    std::function<void()> onEnable, onDisable, onDestroy;

protected:
    void OnEnable() override {
        if (onEnable) onEnable();
    }
    void OnDisable() override {
        // Logged before the callback runs, so the entry keeps its place ahead of whatever the
        // callback sets off.
        Note("disable");
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

private:
    void Note(const char* what) {
        if (g_EdgeLog) g_EdgeLog->push_back(m_Id + ":" + what);
    }
    std::string m_Id;
};

class ObjectModelEdgesTest : public ::testing::Test {
protected:
    void SetUp() override { g_EdgeLog = &log; }
    // The world is cleared while g_EdgeLog still points at the log, because freeing objects can
    // run hooks that write to it. Resetting the pointer comes last.
    void TearDown() override {
        Tween::KillAll();
        World::Get().Clear();
        g_EdgeLog = nullptr;
    }
    // One frame in miniature: starts, updates, routine waits, then the freeing of destroyed
    // objects. Since the flush comes last, an object passed to Destroy is gone once this returns.
    // Tweens are not advanced here.
    void Frame() {
        Time::Advance(1.0f / 60);
        World::Get().RunStarts();
        World::Get().RunUpdates();
        World::Get().ResumeRoutines(WaitKind::NextFrame);
        World::Get().ResumeRoutines(WaitKind::EndOfFrame);
        World::Get().FlushDestroyed();
    }
    std::vector<std::string> log;
};

// ---- routines ----

struct RoutineStage {
    Behaviour* menu = nullptr;
    Behaviour* panel = nullptr;
    GameObject* panelObject = nullptr;
    // The routines report through these flags. outerGoesOn is set after the nested stop has
    // returned, and outerResumed only if the menu's routine is continued after its wait, which
    // must not happen.
    bool innerRan = false, outerGoesOn = false, outerResumed = false;
};

// Runs up to its wait inside the StartRoutine call made by MenuRoutine, so each of these stops
// hits a routine that is still executing further up the call stack.
Routine PanelRoutine(RoutineStage* s, int how) {
    s->innerRan = true;
    if (how == 0) s->menu->SetEnabled(false);     // disables the menu: stops its routines
    if (how == 1) s->menu->StopRoutine("open");   // stops the routine that started this one
    if (how == 2) s->menu->StopAllRoutines();
    co_await NextFrame();
}

Routine MenuRoutine(RoutineStage* s, int how) {
    // Compared again after the stop. If stopping freed the coroutine frame at once, this string
    // would be destroyed while the routine still had code to run.
    std::string local = "frame still here";  // lives in the routine's frame
    if (how == 3) {
        s->panelObject->SetActive(true);  // the panel's OnEnable disables the menu
    } else {
        s->panel->StartRoutine(PanelRoutine(s, how), "panel");
    }
    s->outerGoesOn = local == "frame still here";
    // The stop takes effect here: the routine suspends as usual, but nothing may continue it.
    co_await NextFrame();
    s->outerResumed = true;
}

TEST_F(ObjectModelEdgesTest, ARoutineStoppedWhileARoutineItStartedRunsEndsAtItsNextWait) {
    // Cases 0 to 2 stop the menu's routine from PanelRoutine: by disabling its behaviour, by name,
    // and by stopping all. Case 3 starts no second routine and gets there through an activation
    // hook.
    for (int how = 0; how < 4; ++how) {
        SCOPED_TRACE("case " + std::to_string(how));
        RoutineStage s;
        GameObject& menuObject = GameObject::Create("menu");
        GameObject& panelObject = GameObject::Create("panel");
        s.menu = &menuObject.AddComponent<Hooks>("menu");
        auto& panel = panelObject.AddComponent<Hooks>("panel");
        s.panel = &panel;
        s.panelObject = &panelObject;
        if (how == 3) {
            // Switched off before the callback is set, so that the callback first runs when
            // MenuRoutine activates the panel.
            panelObject.SetActive(false);
            panel.onEnable = [&] { s.menu->SetEnabled(false); };
        }
        s.menu->StartRoutine(MenuRoutine(&s, how), "open");
        EXPECT_TRUE(s.outerGoesOn);  // it ran on to its wait on a live frame...
        // A routine waiting for the next frame would be resumed in the first of these. The second
        // would show a resume that came late.
        Frame();
        Frame();
        EXPECT_FALSE(s.outerResumed);  // ...and was not resumed after it
        EXPECT_EQ(s.innerRan, how != 3);
        // Needed in every round: the routines and the panel's callback refer to s, which dies at
        // the end of the loop body.
        World::Get().Clear();
        EXPECT_EQ(World::Get().RunningRoutineCount(), 0);
    }
}

Routine StopsItself(Behaviour* owner, int* steps) {
    ++*steps;
    // The name has to match the one given to StartRoutine. The body still reaches its wait, but
    // the second increment never runs, so steps stays at 1.
    owner->StopRoutine("self");
    co_await NextFrame();
    ++*steps;
}

TEST_F(ObjectModelEdgesTest, ARoutineMayStopItself) {
    GameObject& go = GameObject::Create("a");
    auto& b = go.AddComponent<Hooks>("a");
    int steps = 0;
    b.StartRoutine(StopsItself(&b, &steps), "self");
    Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(World::Get().RunningRoutineCount(), 0);
}

// ---- scene unload and destroy ----

TEST_F(ObjectModelEdgesTest, ObjectsMovedByHooksDuringASceneUnloadAreFreedWithTheRest) {
    // Each case moves the child somewhere else from the parent's OnDisable.
    const std::vector<std::pair<std::string, std::function<void(GameObject&, GameObject&)>>> moves = {
        {"to the root", [](GameObject&, GameObject& child) { child.transform().SetParent(nullptr); }},
        {"to the next root", [](GameObject& other, GameObject& child) { child.transform().SetParent(&other.transform()); }},
        {"to the persistent set", [](GameObject&, GameObject& child) {
             child.transform().SetParent(nullptr);
             DontDestroyOnLoad(child);
         }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        log.clear();
        std::vector<WeakRef<GameObject>> refs;
        // Many roots, so that one more reallocates the root list being walked.
        for (int i = 0; i < 8; ++i) {
            // Eight parents with one child each make 16 objects, hence the 16 destroy entries
            // expected below.
            GameObject& parent = GameObject::Create("p" + std::to_string(i));
            GameObject& child = GameObject::Create("c" + std::to_string(i), &parent.transform());
            child.AddComponent<Hooks>("c" + std::to_string(i));
            auto& hooks = parent.AddComponent<Hooks>("p" + std::to_string(i));
            refs.emplace_back(&parent);
            refs.emplace_back(&child);
            // refs holds parent and child in turn, so index (i - 1) * 2 is the parent of the pair
            // before: for i = 3 it is index 4, p2. The first pair has none before it and uses its
            // own parent, which leaves its child in place.
            GameObject* other = i > 0 ? refs[std::size_t(i - 1) * 2].Get() : &parent;
            // Capturing child by reference binds to the object itself, so it outlives this loop
            // pass. The reference to move holds because the hooks run inside ReplaceActiveScene,
            // within the same case.
            hooks.onDisable = [&child, other, &move] { move(*other, child); };
        }
        World::Get().ReplaceActiveScene("next");
        for (auto& r : refs) EXPECT_TRUE(r.IsEmpty());
        // A child that moved itself to the persistent set during the unload must not survive
        // there.
        EXPECT_EQ(World::Get().PersistentScene().rootCount(), 0);
        // Every object's hooks ran, once.
        EXPECT_EQ(std::count(log.begin(), log.end(), "c7:destroy"), 1);
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.ends_with(":destroy"); }), 16);
    }
}

TEST_F(ObjectModelEdgesTest, AChildMovedOutOfADestroyedParentByAHookIsFreed) {
    const char* hooks[] = {"disable", "destroy"};
    for (const char* hook : hooks) {
        SCOPED_TRACE(hook);
        log.clear();
        GameObject& keep = GameObject::Create("keep");
        GameObject& parent = GameObject::Create("parent");
        GameObject& child = GameObject::Create("child", &parent.transform());
        child.AddComponent<Hooks>("child");
        auto& h = parent.AddComponent<Hooks>("parent");
        // keep outlives the parent, so a child looked up by its place in the hierarchy after the
        // hook would escape the destroy.
        auto move = [&child, &keep] { child.transform().SetParent(&keep.transform()); };
        (std::string(hook) == "disable" ? h.onDisable : h.onDestroy) = move;
        WeakRef<GameObject> childRef(&child);
        Destroy(&parent);
        Frame();
        EXPECT_TRUE(childRef.IsEmpty());
        // The new parent must not be left with a pointer to the freed child.
        EXPECT_EQ(keep.transform().childCount(), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "child:destroy"), 1);
        // Leaves the scene empty for the next round and for the root count after the loop.
        DestroyImmediate(&keep);
    }
    EXPECT_EQ(World::Get().ActiveScene().rootCount(), 0);
}

TEST_F(ObjectModelEdgesTest, DestroyImmediateInsideAHookWalkIsAProgrammerError) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b", &a.transform());
    auto& hooks = a.AddComponent<Hooks>("a");
    hooks.onDisable = [&b] { DestroyImmediate(&b); };
#ifdef NDEBUG
    // Release builds report it and destroy at the end of the frame instead.
    LogCapture cap;
    WeakRef<GameObject> ref(&b);
    // Deactivating a runs its OnDisable in the middle of the walk, and that asks for b to be
    // destroyed at once. b must still exist when the call returns and be gone after the next
    // frame.
    a.SetActive(false);
    EXPECT_TRUE(cap.Contains("DestroyImmediate inside an activation or destroy-hook walk"));
    EXPECT_FALSE(ref.IsEmpty());
    Frame();
    EXPECT_TRUE(ref.IsEmpty());
#else
    // The threadsafe style runs the test binary anew for the death check instead of going on in a
    // forked copy. The statement runs in that child process only, so a stays active in this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(a.SetActive(false), "DestroyImmediate inside an activation or destroy-hook walk");
#endif
    // An object the walk is tearing down already is left to it.
    hooks.onDisable = nullptr;
    hooks.onDestroy = [&b] { DestroyImmediate(&b); };
    WeakRef<GameObject> ra(&a), rb(&b);
    DestroyImmediate(&a);
    EXPECT_TRUE(ra.IsEmpty());
    EXPECT_TRUE(rb.IsEmpty());
}

// ---- tweens ----

TEST_F(ObjectModelEdgesTest, CompletionCallbacksMayKillEveryTween) {
    GameObject& go = GameObject::Create("box");
    GameObject& other = GameObject::Create("other");
    int calls = 0;
    auto killAll = [&calls] {
        ++calls;
        Tween::KillAll();
    };
    // Killing with completion, completing a reference, and completing in an update.
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE("case " + std::to_string(how));
        calls = 0;
        // Only the update case needs a short tween: 0.01 is over within the 0.02 step, while the
        // tweens of length 1 are still running.
        TweenRef first = Tween::Scale(go.transform(), 2.0f, how == 2 ? 0.01f : 1.0f).OnComplete(killAll);
        Tween::LocalMoveX(go.transform(), 3.0f, 1.0f).OnComplete(killAll);
        // These belong to another transform, so killing the box's tweens does not touch them. Only
        // KillAll in the callback can bring the active count to 0, and it does so while the list
        // is in use.
        for (int i = 0; i < 40; ++i) Tween::LocalMoveY(other.transform(), float(i), 1.0f);
        if (how == 0) {
            // Completing the scale tween runs killAll, which removes the move tween before its
            // turn. It is therefore neither counted nor completed, and calls stays at 1.
            EXPECT_EQ(Tween::Kill(go.transform(), true), 1);  // the second was killed by the first
        }
        if (how == 1) first.Kill(true);
        if (how == 2) Tween::Update(0.02f, 0.02f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Tween::ActiveCount(), 0);
        EXPECT_EQ(go.transform().localScale(), (Vector3{2, 2, 2}));
    }
    // The list is usable afterwards.
    Tween::Scale(go.transform(), 1.0f, 0.01f);
    Tween::Update(0.02f, 0.02f);
    EXPECT_EQ(go.transform().localScale(), (Vector3{1, 1, 1}));
}

}  // namespace
