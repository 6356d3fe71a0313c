#pragma once
// A level screen as the game runs it, cut to what the bag, its panels and the item and
// game-state actions need: a 640 x 1136 touch screen with the framework's input module, a main
// camera (100 pixels per unit, looking at (0, 0)) with the framework's 2D raycaster, the UI
// canvas and a level canvas drawn through it, an event bus and a scheduler of the test's own
// (the drag manager on it), the game's templates from assets/, and item tables given as text.
// `events` records every game and UI event posted, with its first arguments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventSystem.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/GraphSource.h"
#include "engine/fsm/Register.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/resource/Resources.h"
#include "engine/scene/TemplateInstantiate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "framework/core/JVEventManager.h"
#include "framework/core/JVSchedule.h"
#include "framework/ui/JVUICanvas.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/JVUIMananger.h"
#include "framework/ui/UiExtras.h"
#include "framework/ui/UiFramework.h"
#include "framework/ui/drag/DragDataInfo.h"
#include "framework/ui/drag/DragEntryComponent.h"
#include "framework/ui/drag/DragManager.h"
#include "framework/ui/input/JV2DRaycaster.h"
#include "framework/ui/input/JVInputModule.h"
#include "framework/ui/widgets/JVEventTriggerListener.h"
#include "game/data/tables/BagItemCombineVoCfgMgr.h"
#include "game/data/tables/BagItemVoCfgMgr.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/flow/registries/OrnEvent.h"
#include "game/flow/registries/OrnUIConfig.h"
#include "game/gameplay/actions/ItemAndStateActions.h"
#include "game/gameplay/bag/BagInstall.h"
#include "game/gameplay/bag/BagPanelCtrl.h"
#include "game/gameplay/bag/LWItemDropComponent.h"
#include "game/gameplay/panels/PanelsInstall.h"
#include "support/PointerInjection.h"

namespace gameplay_test {

using namespace engine;
using namespace lockwyn;
using Log = std::vector<std::string>;

// Items 1 (key, drops on "Door"), 2 (coin, stacks to 3), 3 and 4 (halves: 3 + 2 x 4 make 5),
// 5 (the whole), 6 (a half whose recipe's result is missing), 7 (the final piece of recipe
// 3: 1 + 5), 8 and 9 (pass over "Lamp": 8 with the default drag entry, 9 with the lamp's of
// level 8).
inline const char* kItems = R"([
  {"ID": 1, "IconUrl": "key", "UseTarget": ["Door", "Chest"], "Triggers": ["Lamp", "Mirror"]},
  {"ID": 2, "IconUrl": "coin", "IsPile": true, "NumPile": 3, "UseTarget": ["Door"]},
  {"ID": 3, "IconUrl": "half_a", "IsCanCombine": true, "CombineItemID": 1},
  {"ID": 4, "IconUrl": "half_b", "IsCanCombine": true, "CombineItemID": 1, "IsPile": true, "NumPile": 5},
  {"ID": 5, "IconUrl": "whole", "IsCanCombine": true, "CombineItemID": 3},
  {"ID": 6, "IconUrl": "odd", "IsCanCombine": true, "CombineItemID": 2},
  {"ID": 7, "IconUrl": "gem", "IsZJ": true, "goSprite": "Demo/star"},
  {"ID": 8, "IconUrl": "key", "Triggers": ["Lamp"]},
  {"ID": 9, "IconUrl": "key", "Triggers": ["Lamp"], "CustomPrefab": "Levels/s8/LampDrag"}
])";
inline const char* kRecipes = R"([
  {"ID": 1, "ItemID": 5, "Items": [3, 4], "ItemNums": [1, 2]},
  {"ID": 2, "ItemID": 99, "Items": [6], "ItemNums": [1]},
  {"ID": 3, "ItemID": 7, "Items": [1, 5], "ItemNums": [1, 1]}
])";

class GameplayFixture : public lockwyn_test::PointerInjectionFixture {
protected:
    void SetUp() override {
        PointerInjectionFixture::SetUp();
        RegisterEngineTypes();
        Jova::RegisterUiComponents();
        Jova::RegisterUiExtrasComponents();
        fsm::RegisterFsmTypes();
        InstallBag();
        InstallPanels();
        InstallItemAndStateActions();
        Resources::SetRoot(LOCKWYN_ASSETS_DIR);
        Resources::UnloadAll();
        fsm::ClearGraphCache();
        // The tables load once per process at launch and refuse a second load; whatever an
        // earlier test of this program loaded makes way for this fixture's items.
        const_cast<BagItemVoCfgMgr::Table&>(BagItemVoCfgMgr::SP().ItemTable()).clear();
        const_cast<BagItemCombineVoCfgMgr::Table&>(BagItemCombineVoCfgMgr::SP().ItemTable()).clear();
        ASSERT_TRUE(BagItemVoCfgMgr::SP().Init(std::string_view(kItems)));
        ASSERT_TRUE(BagItemCombineVoCfgMgr::SP().Init(std::string_view(kRecipes)));

        bus = std::make_unique<Jova::JVEventManager>();
        Jova::JVEventManager::SetSP(bus.get());
        Jova::JVSchedule::SetSP(&schedule);
        Jova::JVUIMananger::SP().Rebind();
        Jova::DragManager::SP().Init();
        for (std::string_view tag : std::initializer_list<std::string_view>{LWEvent::PickUpItem, LWEvent::BagAddItem, LWEvent::BagDragItem, LWEvent::BagItemDrop,
                                     LWEvent::DeleteItem, LWEvent::GameTouchBan, LWEvent::LevelWin, LWEvent::GameOver,
                                     LWEvent::ChangeStage, LWEvent::LWUI_GameUI_VisbleStageBtnBox, OrnEvent::PickGOItem,
                                     std::string_view(Jova::JVUIEvent::UIShow), std::string_view(Jova::JVUIEvent::UIHide),
                                     std::string_view(Jova::JVUIEvent::UIUserData)})
            bus->AddEvent(tag, Jova::JVEventHandler::Of<&GameplayFixture::record>(this), this);

        GameObject& es = GameObject::Create("EventSystem");
        module = &es.AddComponent<Jova::JVInputModule>();
        camera = &AddMainCamera();
        Jova::JV2DRaycaster::AddTo(camera->gameObject());
        GameObject& ui = GameObject::Create("JVUICanvas", nullptr, true);
        Canvas& uiCanvasC = ui.AddComponent<Canvas>();
        uiCanvasC.SetRenderMode(RenderMode::ScreenSpaceCamera);
        uiCanvasC.SetWorldCamera(camera);
        ui.AddComponent<GraphicRaycaster>();
        uiCanvas = &ui.AddComponent<Jova::JVUICanvas>();
        uiCanvas->init();
        canvas = &AddRootCanvas(camera);
        Frame();
    }

    void TearDown() override {
        Jova::DragManager::SP().ForceDestroy();
        Jova::JVUIMananger::SP().RemoveAllUICtrl();
        Tween::KillAll();
        PointerInjectionFixture::TearDown();
        CanvasUpdateRegistry::Clear();
        Jova::JVSchedule::SetSP(nullptr);
        Jova::JVEventManager::SetSP(nullptr);
        bus.reset();
        Resources::UnloadAll();
    }

    // The director's step comes last in a frame: routines that wait a frame, the bus's
    // removals, the scheduler (the drag manager's step).
    void LastFrameStep() override {
        World::Get().ResumeRoutines(WaitKind::NextFrame);
        bus->Tick();
        schedule.Tick(Time::deltaTime());
    }

    // The bag's controller, registered under its id, and a level canvas holding the bag's
    // view from the game's template (linked at once).
    BagPanelCtrl& AddBag() {
        auto ctrl = std::make_unique<BagPanelCtrl>(Jova::JVUIVo::Create(LWUIConfig::BagPanel, "BagPanel", 0, true));
        BagPanelCtrl& ref = *ctrl;
        EXPECT_TRUE(Jova::JVUIMananger::SP().RegisterUICtrl(LWUIConfig::BagPanel, std::move(ctrl)));
        EXPECT_NE(InstantiateResource("BagPanel", &canvas->transform()), nullptr);
        EXPECT_NE(ref.View(), nullptr);
        return ref;
    }
    template <class TCtrl>
    TCtrl& AddPanel(int id, const std::string& url, int order = 0) {
        auto ctrl = std::make_unique<TCtrl>(Jova::JVUIVo::Create(id, url, order, false));
        TCtrl& ref = *ctrl;
        EXPECT_TRUE(Jova::JVUIMananger::SP().RegisterUICtrl(id, std::move(ctrl)));
        return ref;
    }

    void Post(std::string_view tag, const Jova::JVEventArgs& args = Jova::JVEventArgs::None()) { bus->ExecuteEvent(tag, args); }
    // Picks an item up and confirms the item panel as its OK does, a frame apart.
    void PickAndConfirm(int id) {
        Post(LWEvent::PickUpItem, {id});
        Frame();
        Post(LWEvent::BagAddItem);
        Post(Jova::JVUIEvent::UIHide, {LWUIConfig::BagItemPanel});
        Frame();
    }
    // The last event recorded under `tag`, or "" when there is none.
    std::string Last(std::string_view tag) const {
        Log all = Recorded(tag);
        return all.empty() ? std::string() : all.back();
    }
    // The events recorded under `tag`, as "tag" or "tag:a0" / "tag:a0,a1" for int and bool
    // arguments.
    Log Recorded(std::string_view tag) const {
        Log out;
        for (const std::string& e : events)
            if (e.compare(0, tag.size(), tag) == 0 && (e.size() == tag.size() || e[tag.size()] == ':')) out.push_back(e);
        return out;
    }

    // A scene object with a 1 x 1 box collider centred at the screen point.
    GameObject& SceneObject(const std::string& name, Vector2 screen, int order = 0) {
        Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
        return AddSceneObject(name, {w.x, w.y}, order);
    }
    // An FSM with an inline graph on `go`, started.
    fsm::FsmComponent& AddFsm(GameObject& go, const std::string& graph, const std::string& name = {}) {
        fsm::FsmComponent& f = go.AddComponent<fsm::FsmComponent>();
        f.SetGraphJson(Json::parse(graph), "test.json");
        if (!name.empty()) f.SetFsmName(name);
        Frame();
        return f;
    }

    std::unique_ptr<Jova::JVEventManager> bus;
    Jova::JVSchedule schedule;
    Jova::JVInputModule* module = nullptr;
    Camera* camera = nullptr;
    Jova::JVUICanvas* uiCanvas = nullptr;
    Canvas* canvas = nullptr;
    Log events;

private:
    void record(std::string_view tag, const Jova::JVEventArgs& args) {
        std::string e(tag);
        for (std::size_t i = 0; i < args.Count() && i < 2; ++i) {
            const Jova::JVEventArg& a = args[i];
            e += i == 0 ? ':' : ',';
            switch (a.kind()) {
                case Jova::JVEventArg::Kind::Int: e += std::to_string(a.AsInt()); break;
                case Jova::JVEventArg::Kind::Bool: e += a.AsBool() ? "true" : "false"; break;
                case Jova::JVEventArg::Kind::Null: e += "null"; break;
                default:
                    // The item and pick panels' data is the item's record.
                    if (i == 1 && tag == Jova::JVUIEvent::UIUserData && (args.Int(0) == LWUIConfig::BagItemPanel ||
                                                                       args.Int(0) == OrnUIConfig::PickGOPanel))
                        e += "item" + std::to_string(a.AsData<BagItemVo>()->ID);
                    else
                        e += "data";
                    break;
            }
        }
        events.push_back(std::move(e));
    }
};

}  // namespace gameplay_test
