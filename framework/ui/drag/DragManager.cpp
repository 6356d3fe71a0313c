#include "framework/ui/drag/DragManager.h"

#include "engine/core/Log.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerInputModule.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVSchedule.h"
#include "framework/ui/drag/DragDataInfo.h"
#include "framework/ui/drag/DragEntryComponent.h"
#include "framework/ui/drag/DropComponent.h"
#include "framework/ui/input/JVInputModule.h"

namespace Jova {

void DragManager::Init() {
    JVSchedule* schedule = JVSchedule::SP();
    if (!schedule) {
        engine::Log::Error("DragManager.Init: there is no scheduler yet (the director creates it)");
        return;
    }
    schedule->AddScheduleEntry(JVLoopHandler::Of<&DragManager::_onLoop>(this), this,
                               JVSchedule::DefaultEntryPriority, false);
    m_Registered = true;
}

void DragManager::ForceDestroy() {
    if (!m_DragDataInfo) return;
    // Dropped first: an entry that starts a new drag from its ForceDestroy keeps it.
    std::shared_ptr<DragDataInfo> cancelled = std::move(m_DragDataInfo);
    m_DragDataInfo = nullptr;
    if (DragEntryComponent* entry = cancelled->DragEntry.GetAlive()) entry->ForceDestroy();
}

engine::PointerEventData* DragManager::pointerData(int pointerId) {
    JVDirector* director = JVDirector::SP();
    JVInputModule* module = director ? director->JVInputModule<JVInputModule>() : nullptr;
    // Without the director (tools, tests) the module that runs the pointer events now.
    if (!module)
        if (engine::EventSystem* events = engine::EventSystem::current())
            module = dynamic_cast<JVInputModule*>(events->currentInputModule());
    return module ? module->GetCurPointerData(pointerId) : nullptr;
}

engine::Camera* DragManager::mainCamera() {
    JVDirector* director = JVDirector::SP();
    engine::Camera* camera = director ? director->MainCamera() : nullptr;
    return camera ? camera : engine::Camera::main();
}

void DragManager::_onLoop(float) {
    if (!m_DragDataInfo) return;
    using engine::Input;
    using engine::TouchPhase;
    if (Input::touchCount() > 0) {
        const engine::Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            endDrag(touch.fingerId);
            return;
        }
    } else if (!Input::touchSupported() && Input::GetMouseButtonUp(0)) {
        endDrag(engine::PointerInputModule::kMouseLeftId);
        return;
    }
    // A finger that is down counts as the left mouse button, and the pointer follows it.
    engine::Vector2 at;
    bool held = false;
    if (Input::touchCount() > 0) {
        at = Input::GetTouch(0).position;
        held = true;
    } else if (Input::GetMouseButton(0)) {
        at = Input::mousePosition();
        held = true;
    }
    if (!held) return;
    if (DragEntryComponent* entry = m_DragDataInfo->DragEntry.GetAlive())
        entry->MovePosition(mainCamera(), {at.x, at.y, 0});
}

void DragManager::endDrag(int pointerId) {
    std::shared_ptr<DragDataInfo> ended = m_DragDataInfo;
    FindDropGo(pointerId);
    // A drag that the drop started anew is not the one that ended.
    if (m_DragDataInfo == ended) m_DragDataInfo = nullptr;
}

void DragManager::FindDropGo(int fingerId) {
    // Kept alive through the calls below, whatever they do to the manager.
    std::shared_ptr<DragDataInfo> info = m_DragDataInfo;
    bool isDrop = false;
    if (engine::PointerEventData* data = pointerData(fingerId); data && data->pointerCurrentRaycast.isValid()) {
        // Only the single top-most hit judges the drop; lower hits are never asked.
        engine::GameObject* hit = data->pointerCurrentRaycast.gameObject.GetAlive();
        DropComponent* drop = hit ? hit->GetComponent<DropComponent>() : nullptr;
        if (drop && drop->DropJudge(info)) {
            drop->OnDrop(info);
            isDrop = true;
        }
    }
    // A target whose drop ends the level cancels the drag from inside OnDrop (ForceDestroy);
    // the entry has then heard of its end already and must not hear it twice.
    if (m_DragDataInfo != info) return;
    if (DragEntryComponent* entry = info->DragEntry.GetAlive()) entry->OnDrop(isDrop, info);
}

}  // namespace Jova
