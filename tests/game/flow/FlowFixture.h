#pragma once
// The flow tests run the real engine headless with the director, over the assets under
// tests/data/game/flow (tables, scenes, FSM globals) and a save folder of their own. A test
// launch class starts what the game's launch sequence would: the level manager, the deferred
// jobs, the level and achievement tables and the player's progress. A probe on the bus records
// the UI and HUD events the flow sends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystems.h"
#include "engine/fsm/Variable.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEventManager.h"
#include "framework/core/JVLaunchRegistry.h"
#include "framework/ui/JVUIEvent.h"
#include "game/GameModule.h"

namespace flow_test {

namespace fs = std::filesystem;

// One posted event as the probe saw it: the tag and its arguments as text ("1", "true").
struct Posted {
    std::string tag;
    std::vector<std::string> args;
    bool operator==(const Posted&) const = default;
};

class EventProbe {
public:
    void Listen(const std::vector<std::string>& tags);
    void Clear() { posted.clear(); }
    // The posts of one tag, in order.
    std::vector<std::vector<std::string>> Of(const std::string& tag) const;
    std::vector<Posted> posted;

private:
    void on(std::string_view tag, const Jova::JVEventArgs& args);
};

// The ads facade's calls, as "ShowBanner banner", "ShowInterstitial", ...
inline std::vector<std::string> g_AdsCalls;

class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of the engine's loop.
    void Frames(int n = 1);
    // Asks the director for the scene and runs the frame that loads it and starts its objects.
    void Load(const std::string& scene);
    void Post(const std::string& tag, const Jova::JVEventArgs& args = Jova::JVEventArgs::None());
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name; }
    engine::Camera* MainCamera() const { return Jova::JVDirector::SP() ? Jova::JVDirector::SP()->MainCamera() : nullptr; }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path, true); }
    static int GlobalStage();

    // Restarts the game in the same save folder (a second launch of the app).
    void Relaunch();

    fs::path saveDir;
    EventProbe probe;

private:
    void start();
    void stop();
};

}  // namespace flow_test
