#pragma once
// A screen 640 x 1136 with an event system, an overlay canvas (canvas units = pixels, origin
// at the screen centre) and a main camera 100 pixels per unit looking at (0, 0); fingers and
// the mouse are fed frame by frame through the shared pointer injection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/PointerInjection.h"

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

class PointerFixture : public lockwyn_test::PointerInjectionFixture {
protected:
    void SetUp() override {
        PointerInjectionFixture::SetUp();
        GameObject& es = GameObject::Create("EventSystem");
        module = &es.AddComponent<StandaloneInputModule>();

        camera = &AddMainCamera();
        camera->gameObject().AddComponent<Physics2DRaycaster>();

        canvas = &AddRootCanvas();
        // The event system picks its module in the first frame and processes from the next.
        Frame();
    }

    // A UI element of `size` centred at `centre` (screen pixels), with a recorder.
    template <class R = Recorder>
    GameObject& UiElement(const std::string& name, Vector2 centre, Vector2 size = {100, 100}, Transform* parent = nullptr) {
        canvas->UpdateRootPlacement();
        GameObject& go = AddUiElement(*canvas, name, centre, size, parent);
        go.AddComponent<R>(&log);
        return go;
    }
    // A scene object with a 1 x 1 box collider at the world point, drawn at `order`.
    GameObject& SceneObject(const std::string& name, Vector2 world, int order = 0, bool withRecorder = true) {
        GameObject& go = AddSceneObject(name, world, order);
        if (withRecorder) go.AddComponent<Recorder>(&log);
        return go;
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
