// The sample chapter shows every piece of the game: each state action the game registers is
// used by a level of chapter 1 (a level scene, or a graph or template under Levels/ or the
// bag's default drag entry), and each component the game registers is placed by some shipped
// scene or template, but for those named below with the reason.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/Register.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/EngineTypes.h"
#include "game/achievements/Achievements.h"
#include "game/ads/AdsInstall.h"
#include "game/audio/GameAudio.h"
#include "game/channels/ChannelsInstall.h"
#include "game/data/InstallData.h"
#include "game/flow/FlowInstall.h"
#include "game/gameplay/actions/ItemAndStateActions.h"
#include "game/gameplay/actions/general/GeneralActions.h"
#include "game/gameplay/bag/BagInstall.h"
#include "game/gameplay/hud/HudInstall.h"
#include "game/gameplay/levels/LevelBehaviours.h"
#include "game/gameplay/panels/PanelsInstall.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Game components that no content places, each with the reason. The test fails when content
// starts placing one, so the list stays true.
const std::map<std::string, std::string> kNotPlaced = {
    // put on objects by code
    {"LWItemDropComponent", "LWItemDrop puts it on the drop target"},
    {"LWAudioCtrl", "the play actions add it to their FSM's object"},
    {"LWStageTransitionDefault", "LevelScene adds it to a level without a transition of its own"},
    {"RateOpenUrlScript", "the channel manager adds it where a channel's info names it"},
    // bases: content places their subclasses
    {"LWItemDragTriggerBase", "the drag entries carry its subclasses"},
    {"HudChildView", "the HUD's panels carry its subclass LWHudPanelView"},
    // not in the sample content (front-end and store pieces, nothing of a level)
    {"AchievementItem", "the achievement scene shows its count and the falling collectibles only"},
    {"ChannelLink", "no front-end scene has a store placeholder yet"},
    {"MoreGameBox", "no front-end scene has a store's more-games box yet"},
    {"LWFsmController", "nothing registers FSMs with it; the levels switch FSMs by their actions"},
};

// Whether the registered class lives in the game's namespace (the engine's and the
// framework's types are registered in the same tables).
bool IsGameClass(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string text = status == 0 && name ? name.get() : type.name();
    return text.starts_with("lockwyn::");
}

struct Uses {
    std::map<std::string, std::set<std::string>> actions, components;  // class -> files
};

void Collect(const Json& j, const std::string& file, Uses& uses, bool inComponents = false) {
    if (j.is_object()) {
        if (auto a = j.find("action"); a != j.end() && a->is_string()) uses.actions[a->get<std::string>()].insert(file);
        if (inComponents)
            if (auto t = j.find("type"); t != j.end() && t->is_string()) uses.components[t->get<std::string>()].insert(file);
        for (auto it = j.begin(); it != j.end(); ++it) Collect(*it, file, uses, it.key() == "components");
    } else if (j.is_array()) {
        for (const Json& e : j) Collect(e, file, uses, inComponents);
    }
}

// Every JSON file of the content, by its path under assets/.
std::map<std::string, Json> ContentFiles() {
    std::map<std::string, Json> out;
    const fs::path root = LOCKWYN_ASSETS_DIR;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        Json j = Json::parse(text.str(), nullptr, false, true);
        EXPECT_FALSE(j.is_discarded()) << e.path();
        out[fs::relative(e.path(), root).generic_string()] = std::move(j);
    }
    return out;
}

bool IsLevelContent(const std::string& file) {
    const std::string name = fs::path(file).filename().string();
    if (file.starts_with("Scenes/")) return name.size() > 1 && name[0] == 's' && std::isdigit(static_cast<unsigned char>(name[1]));
    return file.starts_with("Resources/Levels/") || file == "Resources/DragItem.json";
}

std::string Files(const std::set<std::string>& files) {
    std::string out;
    for (const auto& f : files) out += (out.empty() ? "" : ", ") + f;
    return out;
}

class ContentCoverageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::RegisterEngineTypes();
        engine::fsm::RegisterFsmTypes();
        lockwyn::InstallData();
        lockwyn::InstallFlow();
        lockwyn::InstallHudPanels();
        lockwyn::InstallGeneralActions();
        lockwyn::InstallLevelBehaviours();
        lockwyn::InstallGameAudio();
        lockwyn::InstallAchievements();
        lockwyn::InstallBag();
        lockwyn::InstallPanels();
        lockwyn::InstallItemAndStateActions();
        lockwyn::JVChannel::InstallChannels();
        lockwyn::InstallAds();
    }
};

TEST_F(ContentCoverageTest, EveryGameActionIsUsedByALevelOfTheChapter) {
    Uses all, levels;
    for (const auto& [file, json] : ContentFiles()) {
        Collect(json, file, all);
        if (IsLevelContent(file)) Collect(json, file, levels);
    }
    auto& registry = engine::fsm::ActionRegistry::Get();
    std::set<std::string> gameActions;
    for (const std::string& name : registry.Names()) {
        std::unique_ptr<engine::fsm::StateAction> action = registry.Find(name)->create();
        if (!IsGameClass(typeid(*action))) continue;
        gameActions.insert(name);
        EXPECT_TRUE(levels.actions.contains(name))
            << name << " is used by no level" << (all.actions.contains(name) ? " (only by " + Files(all.actions[name]) + ")" : "");
    }
    EXPECT_TRUE(gameActions.contains("LWGameWin") && gameActions.contains("OrnTel")) << "the game's actions were not registered";
    for (const auto& [name, files] : all.actions)
        EXPECT_NE(registry.Find(name), nullptr) << "unknown action class " << name << " in " << Files(files);
}

TEST_F(ContentCoverageTest, EveryGameComponentIsPlacedBySomeSceneOrTemplate) {
    Uses all;
    for (const auto& [file, json] : ContentFiles()) Collect(json, file, all);
    auto& registry = engine::ComponentRegistry::Get();
    std::set<std::string> gameComponents;
    for (const std::string& name : registry.Names()) {
        const engine::ComponentRegistry::Entry* e = registry.Find(name);
        if (!e->create) continue;  // abstract: only its subclasses can be placed
        std::unique_ptr<engine::Component> c = e->create();
        if (!IsGameClass(typeid(*c))) continue;
        gameComponents.insert(name);
        if (kNotPlaced.contains(name)) {
            EXPECT_FALSE(all.components.contains(name)) << name << " is placed by " << Files(all.components[name])
                                                        << " now: take it off the list";
            continue;
        }
        EXPECT_TRUE(all.components.contains(name)) << name << " is placed by no scene or template";
    }
    EXPECT_TRUE(gameComponents.contains("LevelScene") && gameComponents.contains("Orn2DGrid"))
        << "the game's components were not registered";
    for (const auto& [name, why] : kNotPlaced) EXPECT_TRUE(gameComponents.contains(name)) << name << " is no game component";
}

}  // namespace
