/*
 * Gives each panel test its own working UI framework and takes it down afterwards. SetUp publishes
 * a private event bus and scheduler as the shared instances, rebinds the panel manager and then
 * creates the root canvas. Tests register logging controllers with the manager, post events into
 * the bus and play frames out by hand. Controllers and fixture share one log, so the order of
 * hooks across several panels reads as a single list.
 */
#pragma once
// Shared pieces of the UI framework tests: an event bus and a scheduler of their own, the UI
// canvas, fixture templates under tests/data/framework/ui, and a panel controller that writes
// its hooks into a log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/tween/Tween.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "framework/core/JVEventManager.h"
#include "framework/core/JVSchedule.h"
#include "framework/ui/JVUICanvas.h"
#include "framework/ui/JVUICtrlTemplate.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/JVUIMananger.h"
#include "framework/ui/UiFramework.h"

namespace ui_test {

using namespace Jova;

class TestView : public JVUIBaseView {
public:
    const char* TypeName() const override { return "TestView"; }
    static void describe(engine::TypeBuilder<TestView>& b) {
        b.Name("TestView");
        b.Base<JVUIBaseView>();
    }
};

// Logs "<id>:<hook>"; showed() also keeps the user data it found.
class TestCtrl : public JVUICtrlTemplate<TestView> {
public:
    // The log is borrowed and written from the hooks, so it must outlive the controller.
    TestCtrl(JVUIVo vo, std::vector<std::string>* log) : JVUICtrlTemplate(std::move(vo)), m_Log(log) {}
    JVEventArg userDataAtShow;
    using JVUICtrlTemplate::clickCloseUI;

protected:
    void created() override { note("created"); }
    void destoryed() override { note("destoryed"); }
    void showed() override {
        userDataAtShow = UserData();
        note("showed");
    }
    void hided() override { note("hided"); }

private:
    // Panel 3 being shown gives "3:showed".
    void note(const char* what) { m_Log->push_back(std::to_string(m_uivo.UIID) + ":" + what); }
    std::vector<std::string>* m_Log;
};

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterUiComponents();
        engine::ComponentRegistry::Get().Register<TestView>("TestView");
        engine::Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/framework/ui");
        engine::Resources::UnloadAll();
        engine::Time::Reset();
        bus = std::make_unique<JVEventManager>();
        JVEventManager::SetSP(bus.get());
        schedule = std::make_unique<JVSchedule>();
        JVSchedule::SetSP(schedule.get());
        // Comes after both SetSP calls, so the manager binds while this test's bus and scheduler
        // are the current ones.
        JVUIMananger::SP().Rebind();

        engine::GameObject& go = engine::GameObject::Create("JVUICanvas", nullptr, true);
        go.AddComponent<engine::Canvas>();
        uiCanvas = &go.AddComponent<JVUICanvas>();
        uiCanvas->init();
    }

    // Controllers go first, while the world, the bus and the scheduler they may still use exist.
    void TearDown() override {
        JVUIMananger::SP().RemoveAllUICtrl();
        engine::Tween::KillAll();
        engine::World::Get().Clear();
        engine::CanvasUpdateRegistry::Clear();
        // Both shared pointers are cleared before the objects are freed, since SetSP was given raw
        // pointers and the fixture keeps ownership.
        JVSchedule::SetSP(nullptr);
        JVEventManager::SetSP(nullptr);
        schedule.reset();
        bus.reset();
        engine::Resources::UnloadAll();
    }

    // The reference is taken before the move; moving a unique_ptr leaves the object where it is,
    // so it stays good for as long as the manager keeps the controller.
    TestCtrl& Register(int id, const std::string& url, int order = 0) {
        auto ctrl = std::make_unique<TestCtrl>(JVUIVo::Create(id, url, order, false), &log);
        TestCtrl& ref = *ctrl;
        EXPECT_TRUE(JVUIMananger::SP().RegisterUICtrl(id, std::move(ctrl)));
        return ref;
    }
    void Post(const std::string& tag, const JVEventArgs& args = JVEventArgs::None()) { bus->ExecuteEvent(tag, args); }

    // End of a frame: the bus's removals, the scheduler, deferred destruction.
    void EndFrame() {
        engine::Time::Advance(1.0f / 60);
        engine::World::Get().RunStarts();
        bus->Tick();
        schedule->Tick(1.0f / 60);
        // Last, so that objects marked for destruction by any step above go in this same frame.
        engine::World::Get().FlushDestroyed();
    }

    std::unique_ptr<JVEventManager> bus;
    std::unique_ptr<JVSchedule> schedule;
    JVUICanvas* uiCanvas = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace ui_test
