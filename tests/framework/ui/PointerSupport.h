#pragma once
// A 640 x 1136 screen with the framework's input module, an overlay canvas (canvas units are
// pixels) and a main camera 100 pixels per unit with the framework's 2D raycaster; fingers and
// the mouse are fed frame by frame through the shared pointer injection. Recorders write
// "name:event".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "framework/core/JVSchedule.h"
#include "framework/ui/input/JV2DRaycaster.h"
#include "framework/ui/input/JVInputModule.h"
#include "support/PointerInjection.h"

namespace ui_pointer_test {

using namespace engine;

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : m_Log(log) {}
    void OnPointerDown(PointerEventData&) override { note("down"); }
    void OnPointerUp(PointerEventData&) override { note("up"); }
    void OnPointerClick(PointerEventData& e) override {
        note("click");
        clickCounts.push_back(e.clickCount);
    }
    std::vector<int> clickCounts;

private:
    void note(const char* what) { m_Log->push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>* m_Log;
};

class PointerFixture : public lockwyn_test::PointerInjectionFixture {
protected:
    void SetUp() override {
        PointerInjectionFixture::SetUp();
        schedule = std::make_unique<Jova::JVSchedule>();
        Jova::JVSchedule::SetSP(schedule.get());

        GameObject& root = GameObject::Create("JVDirectorGo");
        module = &root.AddComponent<Jova::JVInputModule>();

        camera = &AddMainCamera();
        Jova::JV2DRaycaster::AddTo(camera->gameObject());

        canvas = &AddRootCanvas();
        Frame();
    }
    void TearDown() override {
        PointerInjectionFixture::TearDown();
        Jova::JVSchedule::SetSP(nullptr);
        schedule.reset();
    }
    void LastFrameStep() override { schedule->Tick(1.0f / 60); }

    // A UI element of `size` centred at `centre` (screen pixels).
    GameObject& UiElement(const std::string& name, Vector2 centre, Vector2 size = {100, 100}) {
        return AddUiElement(*canvas, name, centre, size);
    }
    // A scene object with a 1 x 1 box collider at the world point, drawn at `order`.
    GameObject& SceneObject(const std::string& name, Vector2 world, int order = 0) { return AddSceneObject(name, world, order); }
    Recorder& Record(GameObject& go) { return go.AddComponent<Recorder>(&log); }

    std::unique_ptr<Jova::JVSchedule> schedule;
    Jova::JVInputModule* module = nullptr;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace ui_pointer_test
