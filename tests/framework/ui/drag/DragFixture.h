#pragma once
// A 640 x 1136 touch screen run as the game runs it: the framework's input module, a main
// camera (100 pixels per unit, looking at (0, 0)) with the framework's 2D raycaster, a canvas
// drawn through that camera (canvas units = pixels), and the scheduler stepping the drag manager after every other
// per-frame step. Recorders write what the drag and drop tell them into `log`.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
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
#include "framework/ui/drag/DragDataInfo.h"
#include "framework/ui/drag/DragManager.h"
#include "framework/ui/drag/DropComponent.h"
#include "framework/ui/drag/IDrag.h"
#include "framework/ui/drag/UIDragEntry.h"
#include "framework/ui/input/JV2DRaycaster.h"
#include "framework/ui/input/JVInputModule.h"

namespace drag_test {

using namespace engine;
using namespace Jova;
using Log = std::vector<std::string>;

class RecordingEntry : public UIDragEntry {
public:
    explicit RecordingEntry(Log* log) : m_Log(log) {}
    void BeginDrag(const JVEventArg& data) override { m_Log->push_back("entry:begin:" + data.AsString()); }
    void MovePosition(Camera* camera, Vector3 mousePosition) override {
        ++moves;
        UIDragEntry::MovePosition(camera, mousePosition);
    }
    void OnDrop(bool isDrop, const std::shared_ptr<DragDataInfo>&) override {
        m_Log->push_back(std::string("entry:drop:") + (isDrop ? "true" : "false"));
    }
    void ForceDestroy() override { m_Log->push_back("entry:force"); }
    int moves = 0;

private:
    Log* m_Log;
};

class RecordingDrop : public DropComponent {
public:
    RecordingDrop(Log* log, bool accept) : m_Log(log), m_Accept(accept) {}
    bool DropJudge(const std::shared_ptr<DragDataInfo>& info) override {
        m_Log->push_back(name() + ":judge:" + info->Data.AsString());
        return m_Accept;
    }
    void OnDrop(const std::shared_ptr<DragDataInfo>&) override {
        m_Log->push_back(name() + ":drop");
        if (cancelOnDrop) DragManager::SP().ForceDestroy();  // as a drop that wins the level does
    }
    bool cancelOnDrop = false;

private:
    Log* m_Log;
    bool m_Accept;
};

// A drag source whose entry is a new UI element on `layer`, with "key" as its payload; or
// none at all when `refuse` is set.
class TestSource : public Component, public IDrag {
public:
    TestSource(Log* log, Transform* layer) : m_Log(log), m_Layer(layer) {}
    std::shared_ptr<DragDataInfo> StartDrag() override {
        ++starts;
        if (refuse) return nullptr;
        GameObject& go = GameObject::Create("Entry", m_Layer.Get(), true);
        auto& entry = go.AddComponent<RecordingEntry>(m_Log);
        lastEntry = WeakRef<RecordingEntry>(&entry);
        auto info = std::make_shared<DragDataInfo>();
        info->DragEntry = WeakRef<DragEntryComponent>(&entry);
        info->Data = "key";
        entry.BeginDrag(info->Data);
        return info;
    }
    bool refuse = false;
    int starts = 0;
    WeakRef<RecordingEntry> lastEntry;

private:
    Log* m_Log;
    WeakRef<Transform> m_Layer;
};

class DragFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetTouchSupported(true);
        Screen::SetSize(640, 1136);
        Time::Reset();
        Physics2D::Reset();
        Application::NotifyFocus(true);
        JVSchedule::SetSP(&schedule);
        DragManager::SP().Init();

        GameObject& es = GameObject::Create("EventSystem");
        module = &es.AddComponent<JVInputModule>();

        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<Camera>();
        camera->SetOrthographicSize(5.68f);
        cam.transform().SetPosition({0, 0, -10});
        JV2DRaycaster::AddTo(cam);

        GameObject& cv = GameObject::Create("Canvas", nullptr, true);
        canvas = &cv.AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        cv.AddComponent<GraphicRaycaster>();
        canvas->UpdateRootPlacement();
        Frame();
    }
    void TearDown() override {
        DragManager::SP().ForceDestroy();
        World::Get().Clear();
        JVSchedule::SetSP(nullptr);
        CanvasUpdateRegistry::Clear();
        Physics2D::Reset();
        Input::Reset();
    }

    void Frame() {
        Time::Advance(1.0f / 60);
        Input::BeginFrame(Time::unscaledDeltaTime());
        Canvas::ForceUpdateCanvases();
        Engine::Get().Hooks(FramePhase::PointerEvents)();
        World::Get().RunStarts();
        World::Get().RunUpdates();
        World::Get().RunLateUpdates();
        schedule.Tick(Time::deltaTime());  // the director's step, last
        World::Get().FlushDestroyed();
    }
    void FingerDown(Vector2 p, int id = 0) { Input::Push({InputEvent::Kind::FingerDown, id, p, {}}); Frame(); }
    void FingerMove(Vector2 p, int id = 0) { Input::Push({InputEvent::Kind::FingerMove, id, p, {}}); Frame(); }
    void FingerUp(Vector2 p, int id = 0) { Input::Push({InputEvent::Kind::FingerUp, id, p, {}}); Frame(); }

    // A UI element of `size` centred at the screen point, with an image that catches rays.
    GameObject& UiElement(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        GameObject& go = GameObject::Create(name, parent ? parent : &canvas->transform(), true);
        auto& rt = static_cast<RectTransform&>(go.transform());
        rt.SetSizeDelta(size);
        go.AddComponent<Image>();
        rt.SetPosition(canvas->ScreenToWorldPoint(centre));
        return go;
    }
    // A scene object with a 1 x 1 box collider centred at the screen point, drawn at `order`.
    GameObject& SceneObject(const std::string& name, Vector2 screen, int order = 0) {
        GameObject& go = GameObject::Create(name);
        Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
        go.transform().SetPosition({w.x, w.y, 0});
        go.AddComponent<BoxCollider2D>().SetSize({1, 1});
        go.AddComponent<SpriteRenderer>().SetSortingOrder(order);
        return go;
    }

    // Where a UI object's pivot shows on the screen.
    Vector2 ScreenOf(const GameObject& go) const { return canvas->WorldToScreenPoint(go.transform().position()); }

    JVSchedule schedule;
    JVInputModule* module = nullptr;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    Log log;
};

}  // namespace drag_test
