#pragma once
// A 640 x 1136 touch screen run as the game runs it: the framework's input module, a main
// camera (100 pixels per unit, looking at (0, 0)) with the framework's 2D raycaster, a canvas
// drawn through that camera (canvas units = pixels), and the scheduler stepping the drag manager after every other
// per-frame step. Recorders write what the drag and drop tell them into `log`.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventSystem.h"
#include "framework/core/JVSchedule.h"
#include "framework/ui/drag/DragDataInfo.h"
#include "framework/ui/drag/DragManager.h"
#include "framework/ui/drag/DropComponent.h"
#include "framework/ui/drag/IDrag.h"
#include "framework/ui/drag/UIDragEntry.h"
#include "framework/ui/input/JV2DRaycaster.h"
#include "framework/ui/input/JVInputModule.h"
#include "support/PointerInjection.h"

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

class DragFixture : public lockwyn_test::PointerInjectionFixture {
protected:
    void SetUp() override {
        PointerInjectionFixture::SetUp();
        JVSchedule::SetSP(&schedule);
        DragManager::SP().Init();

        GameObject& es = GameObject::Create("EventSystem");
        module = &es.AddComponent<JVInputModule>();

        camera = &AddMainCamera();
        JV2DRaycaster::AddTo(camera->gameObject());

        canvas = &AddRootCanvas(camera);
        Frame();
    }
    void TearDown() override {
        DragManager::SP().ForceDestroy();
        PointerInjectionFixture::TearDown();
        JVSchedule::SetSP(nullptr);
    }
    void LastFrameStep() override { schedule.Tick(Time::deltaTime()); }  // the director's step, last

    // A UI element of `size` centred at the screen point, with an image that catches rays.
    GameObject& UiElement(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        return AddUiElement(*canvas, name, centre, size, parent);
    }
    // A scene object with a 1 x 1 box collider centred at the screen point, drawn at `order`.
    GameObject& SceneObject(const std::string& name, Vector2 screen, int order = 0) {
        Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
        return AddSceneObject(name, {w.x, w.y}, order);
    }

    // Where a UI object's pivot shows on the screen.
    Vector2 ScreenOf(const GameObject& go) const { return ScreenOfPivot(*canvas, go); }

    JVSchedule schedule;
    JVInputModule* module = nullptr;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    Log log;
};

}  // namespace drag_test
