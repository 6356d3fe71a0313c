/*
 * Checks the order in which the world calls component hooks, and what becomes of objects,
 * references, scenes, transforms and routines over their lifetime. Probe writes each hook to a log
 * owned by the fixture, and the tests compare that log after stepping frames by hand. The log
 * pointer is global, so the fixture sets it before each test and clears the world before taking it
 * away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/object/World.h"

using namespace engine;

namespace {

std::vector<std::string>* g_Log = nullptr;

class Probe : public Behaviour {
public:
    explicit Probe(std::string id) : m_Id(std::move(id)) {}
    int updates = 0;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { ++updates; Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) {
        if (g_Log) g_Log->push_back(m_Id + ":" + what);
    }
    std::string m_Id;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_Log = &log; }
    void TearDown() override {
        // Destroying the remaining objects calls their hooks, which need the log to be there
        // still.
        World::Get().Clear();
        g_Log = nullptr;
    }
    void Frame() {
        Time::Advance(1.0f / 60);
        World::Get().RunStarts();
        World::Get().RunUpdates();
        World::Get().ResumeRoutines(WaitKind::NextFrame);
        World::Get().RunLateUpdates();
        World::Get().ResumeRoutines(WaitKind::EndOfFrame);
        // Comes last, so an object destroyed during a frame stays readable until the frame is
        // over.
        World::Get().FlushDestroyed();
    }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateAndDestroyIsDeferred) {
    GameObject& go = GameObject::Create("a");
    go.AddComponent<Probe>("p");
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:update"}));
    log.clear();
    WeakRef<GameObject> ref(&go);
    // Only marks the object: the weak reference still reaches it, and IsDestroyed is already true.
    // The frame that follows runs no update on it before it goes.
    Destroy(&go);
    EXPECT_TRUE(ref.Get() != nullptr) << "still readable until the end of the frame";
    EXPECT_TRUE(ref->IsDestroyed());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"p:disable", "p:destroy"})) << "no update after destroy";
    EXPECT_TRUE(ref.IsEmpty());
}

TEST_F(LifecycleTest, InactiveObjectsAwakeWhenFirstActivated) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // Created under an inactive parent, so neither awake nor enable may run until the parent is
    // switched on.
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Probe>("c");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "c:disable");
}

TEST_F(LifecycleTest, WeakReferenceToReusedSlotReadsEmpty) {
    GameObject& a = GameObject::Create("a");
    WeakRef<GameObject> ra(&a);
    DestroyImmediate(&a);
    // May take over the slot that `a` has just left, and the old reference must not then resolve
    // to the new object.
    GameObject& b = GameObject::Create("b");
    EXPECT_TRUE(ra.IsEmpty());
    EXPECT_EQ(WeakRef<GameObject>(&b).Get(), &b);
}

TEST_F(LifecycleTest, SceneReplacementKeepsOnlyPersistentObjects) {
    GameObject& keep = GameObject::Create("keep");
    DontDestroyOnLoad(keep);
    GameObject& drop = GameObject::Create("drop");
    drop.AddComponent<Probe>("d");
    WeakRef<GameObject> rk(&keep), rd(&drop);
    // Takes effect at once: the dropped object gets its destroy hook without a frame being run.
    World::Get().ReplaceActiveScene("next");
    EXPECT_FALSE(rk.IsEmpty());
    EXPECT_TRUE(rd.IsEmpty());
    EXPECT_EQ(log.back(), "d:destroy");
    EXPECT_EQ(GameObject::Find("keep"), rk.Get());
}

TEST_F(LifecycleTest, SetParentKeepsOrDropsWorldPlacement) {
    GameObject& p = GameObject::Create("p");
    p.transform().SetLocalPosition({10, 0, 0});
    p.transform().SetLocalScale({2, 2, 1});
    GameObject& c = GameObject::Create("c");
    c.transform().SetLocalPosition({12, 4, 0});
    // Keeping the world placement means new local values: (12 - 10) / 2 = 1 and (4 - 0) / 2 = 2,
    // from the parent's offset and scale.
    c.transform().SetParent(&p.transform(), true);
    EXPECT_FLOAT_EQ(c.transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(c.transform().localPosition().y, 2);
    EXPECT_FLOAT_EQ(c.transform().position().x, 12);
    // This time the local values stay, so the local x of 1 becomes the world x. The object joins
    // the roots after `p`, which gives it index 1.
    c.transform().SetParent(nullptr, false);
    EXPECT_FLOAT_EQ(c.transform().position().x, 1);
    EXPECT_EQ(c.transform().GetSiblingIndex(), 1);
}

// Never ends by itself, and writes through a pointer to a local of the test, so it has to be
// stopped before the test returns.
engine::Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

engine::Routine WaitThenMark(bool* done) {
    co_await WaitSeconds(0.1f);
    *done = true;
}

TEST_F(LifecycleTest, RoutinesWaitAndStopWithTheirOwner) {
    GameObject& go = GameObject::Create("r");
    auto& probe = go.AddComponent<Probe>("p");
    int frames = 0;
    bool done = false;
    probe.StartRoutine(CountFrames(&frames), "count");
    probe.StartRoutine(WaitThenMark(&done));
    EXPECT_EQ(frames, 1) << "runs to its first wait at once";
    // One count at the start and one for each frame make 6. Five frames are about 0.083 s, too
    // short for the 0.1 s wait; two more bring it to about 0.117 s.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(frames, 6);
    EXPECT_FALSE(done);
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_TRUE(done);
    probe.StopRoutine(std::string("count"));
    // The count had reached 8 after seven frames and must stay there now that the routine is
    // stopped.
    Frame();
    EXPECT_EQ(frames, 8);
    probe.StartRoutine(CountFrames(&frames));
    // Nobody stops the new routine by hand; destroying its owner has to end it.
    Destroy(&go);
    Frame();
    Frame();
    EXPECT_EQ(World::Get().RunningRoutineCount(), 0);
}

}  // namespace
