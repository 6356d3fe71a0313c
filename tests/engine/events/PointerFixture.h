#pragma once
// A screen 640 x 1136 with an event system, an overlay canvas (canvas units = pixels, origin
// at the screen centre) and a main camera 100 pixels per unit looking at (0, 0), and helpers
// that feed fingers and the mouse frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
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
#include "engine/ui/RectTransformUtility.h"

namespace pointer_test {

using namespace engine;

// Recorders write "name:event" for the pointer events of the handler sets they carry.
class Noter {
public:
    virtual ~Noter() = default;
    virtual void Note(const char* what) = 0;
};

class PressHandlers : public virtual Noter,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& e) override {
        Note("click");
        lastClickCount = e.clickCount;
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    int lastClickCount = 0;
};

class DragHandlers : public virtual Noter,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { Note("init-drag"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
};

template <class... Parts>
class RecorderOf : public Component, public Parts... {
public:
    explicit RecorderOf(std::vector<std::string>* log) : m_Log(log) {}
    void Note(const char* what) override { m_Log->push_back(gameObject().name() + ":" + what); }

private:
    std::vector<std::string>* m_Log;
};

using Recorder = RecorderOf<PressHandlers, DragHandlers>;
using PressRecorder = RecorderOf<PressHandlers>;
using DragRecorder = RecorderOf<DragHandlers>;

class PointerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetTouchSupported(true);
        Screen::SetSize(640, 1136);
        Time::Reset();
        Physics2D::Reset();
        Application::NotifyFocus(true);

        GameObject& es = GameObject::Create("EventSystem");
        module = &es.AddComponent<StandaloneInputModule>();

        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<Camera>();
        camera->SetOrthographicSize(5.68f);
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Physics2DRaycaster>();

        GameObject& cv = GameObject::Create("Canvas", nullptr, true);
        canvas = &cv.AddComponent<Canvas>();
        cv.AddComponent<GraphicRaycaster>();
        canvas->UpdateRootPlacement();
        // The event system picks its module in the first frame and processes from the next.
        Frame();
    }
    void TearDown() override {
        World::Get().Clear();
        CanvasUpdateRegistry::Clear();
        Physics2D::Reset();
        Input::Reset();
    }

    // A UI element of `size` centred at `centre` (screen pixels), with a recorder.
    template <class R = Recorder>
    GameObject& UiElement(const std::string& name, Vector2 centre, Vector2 size = {100, 100}, Transform* parent = nullptr) {
        canvas->UpdateRootPlacement();
        GameObject& go = GameObject::Create(name, parent ? parent : &canvas->transform(), true);
        auto& rt = static_cast<RectTransform&>(go.transform());
        rt.SetSizeDelta(size);
        go.AddComponent<Image>();
        go.AddComponent<R>(&log);
        // Overlay canvas: world units are screen pixels.
        rt.SetPosition({centre.x, centre.y, 0});
        return go;
    }
    // A scene object with a 1 x 1 box collider at the world point, drawn at `order`.
    GameObject& SceneObject(const std::string& name, Vector2 world, int order = 0, bool withRecorder = true) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition({world.x, world.y, 0});
        go.AddComponent<BoxCollider2D>().SetSize({1, 1});
        go.AddComponent<SpriteRenderer>().SetSortingOrder(order);
        if (withRecorder) go.AddComponent<Recorder>(&log);
        return go;
    }

    void Frame() {
        Time::Advance(1.0f / 60);
        Input::BeginFrame(Time::unscaledDeltaTime());
        Canvas::ForceUpdateCanvases();
        Engine::Get().Hooks(FramePhase::PointerEvents)();
        World::Get().RunStarts();
        World::Get().RunUpdates();
        World::Get().RunLateUpdates();
        World::Get().FlushDestroyed();
    }
    void FingerDown(Vector2 p, int id = 0) { Input::Push({InputEvent::Kind::FingerDown, id, p, {}}); Frame(); }
    void FingerMove(Vector2 p, int id = 0) { Input::Push({InputEvent::Kind::FingerMove, id, p, {}}); Frame(); }
    void FingerUp(Vector2 p, int id = 0) { Input::Push({InputEvent::Kind::FingerUp, id, p, {}}); Frame(); }
    void Tap(Vector2 p) {
        FingerDown(p);
        FingerUp(p);
    }
    std::vector<std::string> Without(const std::string& suffix) const {
        std::vector<std::string> out;
        for (auto& s : log)
            if (s.size() < suffix.size() || s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0) out.push_back(s);
        return out;
    }
    // The log without enter/exit lines (the press and drag story alone).
    std::vector<std::string> PressStory() const {
        std::vector<std::string> out;
        for (auto& s : log)
            if (s.find(":enter") == std::string::npos && s.find(":exit") == std::string::npos) out.push_back(s);
        return out;
    }

    StandaloneInputModule* module = nullptr;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace pointer_test
