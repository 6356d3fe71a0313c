/*
 * Supplies the shared ground for tests that load scenes, templates and data assets from files:
 * reflected types whose fields those files fill, and a gtest base class that resets global engine
 * state. Each describe function binds the field names used in the files to members, and
 * RegisterTypes makes the types known by name before anything is loaded. Probes append to one
 * shared event list as they wake, enable and are destroyed, so a test can check lifecycle order as
 * well as values. A derived fixture that overrides SetUp or TearDown has to call the base version
 * too.
 */
#pragma once
// Component and data-asset types named by the files under tests/data/engine/assets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/Sprite.h"
#include "engine/resource/DataAsset.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/resource/ResourceTypes.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"

namespace fixture {

// Lifecycle notes of every probe, in order ("awake door", "enable door", ...).
inline std::vector<std::string>& Events() {
    // A static local of an inline function is one object across all the test sources that include
    // this header, so probes and tests see the same list.
    static std::vector<std::string> events;
    return events;
}

// Has one field for each kind of value a file can set here: number, text, reference to an object,
// reference to a component, and shared assets.
class FixtureProbe : public engine::Behaviour {
public:
    int count = 0;
    std::string label;
    // Weak, so a probe does not keep its target alive, and the reference tests false once the
    // target is destroyed.
    engine::WeakRef<engine::GameObject> target;
    engine::WeakRef<FixtureProbe> peer;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<const engine::ObjectTemplate> prefab;

    // What Awake saw: "label:count:target".
    std::string awakeSaw;

    static void describe(engine::TypeBuilder<FixtureProbe>& b) {
        b.Field("count", &FixtureProbe::count)
            .Field("label", &FixtureProbe::label)
            .Field("target", &FixtureProbe::target)
            .Field("peer", &FixtureProbe::peer)
            .Field("icon", &FixtureProbe::icon)
            .Field("prefab", &FixtureProbe::prefab);
    }

protected:
    void Awake() override {
        // Copies the fields at the moment of waking, which lets a test tell values set before
        // Awake from values set later. Label "door", count 3 and a target named Handle give
        // "door:3:Handle"; an empty target gives "-".
        awakeSaw = label + ":" + std::to_string(count) + ":" + (target ? target->name() : std::string("-"));
        Events().push_back("awake " + label);
    }
    void OnEnable() override { Events().push_back("enable " + label); }
    void OnDestroy() override { Events().push_back("destroy " + label); }
};

// The component base is not the first base: fields must still land in the right place.
struct Valued {
    virtual ~Valued() = default;
    virtual int Value() const = 0;
    // Gives the first base real size, so the Behaviour part starts at a non-zero offset. The known
    // values let a test notice a field written at the wrong address.
    int padding[4] = {1, 2, 3, 4};
};
class FixtureDual : public Valued, public engine::Behaviour {
public:
    int value = 0;
    int Value() const override { return value; }
    static void describe(engine::TypeBuilder<FixtureDual>& b) { b.Field("value", &FixtureDual::value); }
};

struct FixtureConfig : engine::DataAsset {
    float speed = 1;
    std::string title;
    std::shared_ptr<engine::Sprite> icon;
    static void describe(engine::TypeBuilder<FixtureConfig>& b) {
        b.Field("speed", &FixtureConfig::speed).Field("title", &FixtureConfig::title).Field("icon", &FixtureConfig::icon);
    }
};

struct FixtureOtherConfig : engine::DataAsset {
    int level = 0;
    static void describe(engine::TypeBuilder<FixtureOtherConfig>& b) { b.Field("level", &FixtureOtherConfig::level); }
};

// The macro is not defined in this header; the build has to supply it as a string.
inline std::string Assets() { return std::string(LOCKWYN_TEST_DATA_DIR) + "/engine/assets"; }

// The strings are the type names that files use, so they must match the files' spelling. SetUp
// calls this before each test, so repeated registration has to work.
inline void RegisterTypes() {
    engine::RegisterEngineTypes();
    engine::RegisterResourceTypes();  // again: other tests may have replaced the sprite resolver
    engine::ComponentRegistry::Get().Register<FixtureProbe>("FixtureProbe");
    engine::ComponentRegistry::Get().Register<FixtureDual>("FixtureDual");
    engine::DataAssetRegistry::Get().Register<FixtureConfig>("FixtureConfig");
    engine::DataAssetRegistry::Get().Register<FixtureOtherConfig>("FixtureOtherConfig");
}

// Fresh resources from the fixture assets for each test; the world emptied after it.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        engine::Resources::SetRoot(Assets());
        engine::Resources::UnloadAll();
        // Done at the start of a test, so notes left by an earlier one, including any made during
        // its teardown, do not mix with the new ones.
        Events().clear();
    }
    void TearDown() override {
        engine::World::Get().Clear();
        engine::SceneManager::Reset();
        engine::Resources::UnloadAll();
    }
};

}  // namespace fixture
