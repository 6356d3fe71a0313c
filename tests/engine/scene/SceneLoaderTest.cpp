/*
 * Checks that scene files become live objects through SceneManager: what survives a scene change,
 * how references and template overrides resolve, and how faulty files are reported. LoadScene just
 * records a request; the tests call ApplyPendingLoad themselves in place of a frame start, and
 * look at the world after that. Objects are found by slash-separated path in the loaded scenes,
 * and probes show which values were in place when they woke. A LogCapture has to be created before
 * the load whose errors it counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resource/SpriteAtlas.h"
#include "engine/scene/FixtureTypes.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;
using fixture::Events;
using fixture::FixtureDual;
using fixture::FixtureProbe;

namespace {

class SceneLoaderTest : public fixture::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // Puts the scene-file loader behind SceneManager; the builder and the exists query are set
        // back to empty in TearDown, since they are static state.
        SceneLoader::Install();
    }
    void TearDown() override {
        AssetsTest::TearDown();
        SceneManager::SetBuilder({});  // other tests expect no scene files behind SceneManager
        SceneManager::SetExistsQuery({});
    }
    // Matches the first path segment against root names in the loaded scenes and hands the rest to
    // Transform::Find: "Canvas/Dialog/OK" looks for root "Canvas", then "Dialog/OK" below it. A
    // root that matches by name but lacks the child does not end the search. Returns null when
    // nothing fits.
    static GameObject* Object(const std::string& path) {
        for (Scene* s : World::Get().LoadedScenes())
            for (GameObject* root : s->GetRootGameObjects()) {
                auto slash = path.find('/');
                if (root->name() != path.substr(0, slash)) continue;
                if (slash == std::string::npos) return root;
                if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
            }
        return nullptr;
    }
    // Null both when the object is missing and when it has no probe, so callers assert on the
    // result before using it.
    static FixtureProbe* Probe(const std::string& path) {
        GameObject* go = Object(path);
        return go ? go->GetComponent<FixtureProbe>() : nullptr;
    }
};

TEST_F(SceneLoaderTest, LoadKeepsOnlyPersistentObjectsAndRaisesOldThenNew) {
    std::vector<std::pair<std::string, std::string>> notices;
    std::vector<bool> builtBeforeNotice;
    SceneManager::activeSceneChanged().Add([&](SceneInfo from, SceneInfo to) {
        notices.emplace_back(from.name, to.name);
        // Looks up an object of the new scene while the notice is being delivered: Camera for
        // First, Director for Second. Finding it proves the scene was built before the notice was
        // raised.
        builtBeforeNotice.push_back(Object(to.name == "First" ? "Camera" : "Director") != nullptr);
    });
    GameObject& keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // Never marked as persistent, so the first load must destroy it; the weak reference then tests
    // false without touching freed memory.
    WeakRef<GameObject> startup(&GameObject::Create("StartupOnly"));

    EXPECT_TRUE(SceneManager::SceneExists("First"));
    EXPECT_FALSE(SceneManager::SceneExists("Nowhere"));
    SceneManager::LoadScene("First");
    EXPECT_EQ(notices.size(), 0u);  // applied at the next frame start
    ASSERT_TRUE(SceneManager::ApplyPendingLoad());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_FALSE(startup);
    WeakRef<GameObject> camera(Object("Camera"));
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->tag(), "MainCamera");
    EXPECT_TRUE(camera->activeInHierarchy());

    SceneManager::LoadScene("Second");
    ASSERT_TRUE(SceneManager::ApplyPendingLoad());
    EXPECT_FALSE(camera);
    EXPECT_TRUE(Object("Keeper"));
    // Comparing addresses shows that this is the very object created above, not one rebuilt under
    // the same name.
    EXPECT_EQ(&keeper, Object("Keeper"));

    // The first load has a notice too: from the empty start-up scene.
    EXPECT_EQ(notices, (std::vector<std::pair<std::string, std::string>>{{"", "First"}, {"First", "Second"}}));
    EXPECT_EQ(builtBeforeNotice, (std::vector<bool>{true, true}));
}

TEST_F(SceneLoaderTest, ReferencesTemplatesAndOverridesResolveWithinTheFile) {
    // In place before the load, so errors from parsing, building and resolving references would
    // all be counted.
    LogCapture cap;
    SceneManager::LoadScene("Second");
    SceneManager::ApplyPendingLoad();
    EXPECT_EQ(cap.Count(LogLevel::Error), 0) << cap.Text();

    // A template placed under a rect parent, renamed, with a child's field overridden.
    FixtureProbe* ok = Probe("Canvas/Dialog/OK");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->label, "confirm");
    EXPECT_EQ(ok->count, 7);
    // The overridden label and count were already there in Awake; the dash means that this probe
    // has no target.
    EXPECT_EQ(ok->awakeSaw, "confirm:7:-");
    // The cast to a reference throws if the dialog was given a plain Transform, so it also checks
    // the kind of transform.
    EXPECT_EQ(dynamic_cast<RectTransform&>(Object("Canvas/Dialog")->transform()).rect().size(), (Vector2{180, 80}));

    // Placement transform replaces the template's position and keeps the rest.
    GameObject* door = Object("FrontDoor");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->transform().localPosition(), (Vector3{10, 0, 0}));
    EXPECT_EQ(door->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_TRUE(Object("FrontDoor/Light")->activeSelf());  // "active" overridden
    // The template's own reference stays inside the copy; the scene's override reaches
    // across the file into the other template.
    EXPECT_EQ(door->GetComponent<FixtureProbe>()->target.Get(), Object("FrontDoor/Handle"));
    EXPECT_EQ(Probe("FrontDoor/Handle")->target.Get(), Object("Canvas/Dialog/OK"));
    // Count kept its default of 0, and the target's name could be read during Awake. A reference
    // into another template's copy is therefore resolved before the objects wake.
    EXPECT_EQ(Probe("FrontDoor/Handle")->awakeSaw, "handle:0:OK");

    GameObject* director = Object("Director");
    ASSERT_TRUE(director);
    EXPECT_EQ(director->layer(), 5);
    EXPECT_TRUE(director->hidden());
    FixtureProbe* p = director->GetComponent<FixtureProbe>();
    EXPECT_EQ(p->target.Get(), Object("FrontDoor/Handle"));
    EXPECT_EQ(p->peer.Get(), ok);
    // Comparing shared pointers tests identity: the field holds the same template object that
    // Resources returns, not an equal copy.
    EXPECT_EQ(p->prefab, Resources::Load<ObjectTemplate>("Templates/Door"));
    EXPECT_EQ(p->icon, Resources::Load<SpriteAtlas>("Atlas/Items")->GetSprite("gem"));
    auto* dual = director->GetComponent<FixtureDual>();
    ASSERT_TRUE(dual);
    EXPECT_EQ(dual->Value(), 4);
    // FixtureDual has another base ahead of Behaviour. The value 4 above and this untouched 1 show
    // that the field was written at the right offset.
    EXPECT_EQ(dual->padding[0], 1);
    EXPECT_FALSE(dual->enabled());
}

TEST_F(SceneLoaderTest, BadContentIsReportedOnceWithFileAndPathAndTheRestIsBuilt) {
    struct Case {
        const char* scene;
        const char* where;  // file and JSON path as the error says them
        const char* reason;
    };
    // One fault per file, at three depths of the JSON path: a whole component, a field name, and
    // the value of a reference field.
    const Case cases[] = {
        {"Bad/UnknownType", "Bad/UnknownType.json at /objects/0/components/0", "unknown component type \"NoSuchComponent\""},
        {"Bad/UnknownField", "Bad/UnknownField.json at /objects/0/components/0/lable", "unknown field \"lable\" of FixtureProbe"},
        {"Bad/BrokenRef", "Bad/BrokenRef.json at /objects/0/components/0/target", "no object \"Nowhere/Thing\" in this file"},
    };
    for (const Case& c : cases) {
        // A new capture on each pass keeps the count of one error per scene. The loads replace one
        // another, so Broken and Survivor always come from the current file.
        LogCapture cap;
        SceneManager::LoadScene(c.scene);
        SceneManager::ApplyPendingLoad();
        EXPECT_EQ(cap.Count(LogLevel::Error), 1) << c.scene << "\n" << cap.Text();
        EXPECT_TRUE(cap.Contains(std::string(c.where) + ": " + c.reason)) << cap.Text();
        // The faulty part is skipped; the object's other fields and the other objects stay.
        FixtureProbe* kept = Probe("Broken");
        ASSERT_TRUE(kept) << c.scene;
        EXPECT_EQ(kept->label, "kept");
        EXPECT_EQ(kept->count, 2);
        // Empty in all three cases; for BrokenRef it shows that a reference that cannot be
        // resolved stays null while its neighbours keep their values.
        EXPECT_FALSE(kept->target);
        ASSERT_TRUE(Probe("Survivor"));
        // An object with a faulty part can still be the target of a reference from elsewhere in
        // the file.
        EXPECT_EQ(Probe("Survivor")->target.Get(), Object("Broken"));
        EXPECT_TRUE(Object("Survivor")->activeInHierarchy());
    }

    LogCapture cap;
    SceneManager::LoadScene("Bad/Syntax");
    SceneManager::ApplyPendingLoad();
    EXPECT_EQ(cap.Count(LogLevel::Error), 1) << cap.Text();
    EXPECT_TRUE(cap.Contains("Bad/Syntax.json: invalid JSON (byte")) << cap.Text();
    // A file that cannot be parsed still completes the scene change: the new scene becomes active
    // with no roots, and the previous scene is no longer the active one.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Bad/Syntax");
    EXPECT_EQ(World::Get().ActiveScene().rootCount(), 0);
}

}  // namespace
