#pragma once
// A 640 x 1136 screen with the framework's input module, an overlay canvas (canvas units are
// pixels), a main camera 100 pixels per unit with the framework's 2D raycaster, and helpers
// that feed fingers and the mouse frame by frame. Recorders write "name:event".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/object/RectTransform.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "framework/core/JVSchedule.h"
#include "framework/ui/input/JV2DRaycaster.h"
#include "framework/ui/input/JVInputModule.h"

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

class PointerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetTouchSupported(true);
        Screen::SetSize(640, 1136);
        Time::Reset();
        Physics2D::Reset();
        Application::NotifyFocus(true);
        schedule = std::make_unique<Jova::JVSchedule>();
        Jova::JVSchedule::SetSP(schedule.get());

        GameObject& root = GameObject::Create("JVDirectorGo");
        module = &root.AddComponent<Jova::JVInputModule>();

        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<Camera>();
        camera->SetOrthographicSize(5.68f);
        cam.transform().SetPosition({0, 0, -10});
        Jova::JV2DRaycaster::AddTo(cam);

        GameObject& cv = GameObject::Create("Canvas", nullptr, true);
        canvas = &cv.AddComponent<Canvas>();
        cv.AddComponent<GraphicRaycaster>();
        canvas->UpdateRootPlacement();
        Frame();
    }
    void TearDown() override {
        World::Get().Clear();
        CanvasUpdateRegistry::Clear();
        Physics2D::Reset();
        Input::Reset();
        Jova::JVSchedule::SetSP(nullptr);
        schedule.reset();
    }

    // A UI element of `size` centred at `centre` (screen pixels).
    GameObject& UiElement(const std::string& name, Vector2 centre, Vector2 size = {100, 100}) {
        GameObject& go = GameObject::Create(name, &canvas->transform(), true);
        auto& rt = static_cast<RectTransform&>(go.transform());
        rt.SetSizeDelta(size);
        go.AddComponent<Image>();
        rt.SetPosition({centre.x, centre.y, 0});
        return go;
    }
    // A scene object with a 1 x 1 box collider at the world point, drawn at `order`.
    GameObject& SceneObject(const std::string& name, Vector2 world, int order = 0) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition({world.x, world.y, 0});
        go.AddComponent<BoxCollider2D>().SetSize({1, 1});
        go.AddComponent<SpriteRenderer>().SetSortingOrder(order);
        return go;
    }
    Recorder& Record(GameObject& go) { return go.AddComponent<Recorder>(&log); }

    void Frame() {
        Time::Advance(1.0f / 60);
        Input::BeginFrame(Time::unscaledDeltaTime());
        Canvas::ForceUpdateCanvases();
        Engine::Get().Hooks(FramePhase::PointerEvents)();
        World::Get().RunStarts();
        World::Get().RunUpdates();
        World::Get().RunLateUpdates();
        schedule->Tick(1.0f / 60);
        World::Get().FlushDestroyed();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Push(InputEvent::Kind kind, Vector2 p, int id = 0) { Input::Push({kind, id, p, {}}); }
    void FingerDown(Vector2 p, int id = 0) { Push(InputEvent::Kind::FingerDown, p, id); Frame(); }
    void FingerUp(Vector2 p, int id = 0) { Push(InputEvent::Kind::FingerUp, p, id); Frame(); }
    void Tap(Vector2 p, int id = 0) {
        FingerDown(p, id);
        FingerUp(p, id);
    }
    void MouseClick(Vector2 p, int button = 0) {
        Push(InputEvent::Kind::MouseMove, p);
        Push(InputEvent::Kind::MouseDown, p, button);
        Frame();
        Push(InputEvent::Kind::MouseUp, p, button);
        Frame();
    }

    std::unique_ptr<Jova::JVSchedule> schedule;
    Jova::JVInputModule* module = nullptr;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace ui_pointer_test
