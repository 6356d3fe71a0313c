/*
 * Runs the input side of a frame: a hook in the pointer-event phase calls Tick, which updates the
 * modules, settles which one is current and lets it process. Enabled systems share one list, and
 * only the first live entry does any work in Tick. The module list is rebuilt by UpdateModules,
 * while selection changes and raycasts are services that modules and handlers call. Modules and
 * objects are held weakly, so each reference is checked before use.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/BaseInputModule.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/ExecuteEvents.h"

namespace engine {
namespace {

std::vector<WeakRef<EventSystem>>& Systems() {
    static auto& list = *new std::vector<WeakRef<EventSystem>>();  // never freed (static teardown)
    return list;
}

}  // namespace

EventSystem::~EventSystem() {
    std::erase(Systems(), WeakRef<EventSystem>(this));
    if (m_FrameHook) Engine::Get().Hooks(FramePhase::PointerEvents).Remove(m_FrameHook);
}

// Drops dead entries before taking the front one. Since enabling appends, a system that is
// disabled and enabled again goes behind the others.
EventSystem* EventSystem::current() {
    auto& list = Systems();
    std::erase_if(list, [](const WeakRef<EventSystem>& s) { return s.GetAlive() == nullptr; });
    return list.empty() ? nullptr : list.front().Get();
}

void EventSystem::OnEnable() {
    WeakRef<EventSystem> self(this);
    auto& list = Systems();
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
    // A zero id means no hook is registered; the check keeps Tick from being hooked twice. The
    // hook captures a weak reference, so it does not keep the system alive.
    if (!m_FrameHook) {
        m_FrameHook = Engine::Get().Hooks(FramePhase::PointerEvents).Add([self] {
            if (EventSystem* es = self.GetAlive()) es->Tick();
        });
    }
    UpdateModules();
}

void EventSystem::OnDisable() {
    std::erase(Systems(), WeakRef<EventSystem>(this));
    if (m_FrameHook) {
        Engine::Get().Hooks(FramePhase::PointerEvents).Remove(m_FrameHook);
        m_FrameHook = 0;
    }
    // The current module is told to let go before it is forgotten, because Tick no longer runs to
    // do it.
    if (BaseInputModule* m = m_CurrentInputModule.Get()) {
        m->DeactivateModule();
        m_CurrentInputModule.Reset();
    }
}

BaseInputModule* EventSystem::currentInputModule() const { return m_CurrentInputModule.Get(); }

void EventSystem::UpdateModules() {
    m_SystemInputModules.clear();
    // Component order is kept, and it decides priority in Tick.
    for (BaseInputModule* m : gameObject().GetComponents<BaseInputModule>())
        if (m->isActiveAndEnabled()) m_SystemInputModules.emplace_back(m);
    BaseInputModule* cur = m_CurrentInputModule.Get();
    if (cur && std::find(m_SystemInputModules.begin(), m_SystemInputModules.end(), WeakRef<BaseInputModule>(cur)) ==
                   m_SystemInputModules.end()) {
        // A module that went away stops being current; deactivating it clears what it held.
        cur->DeactivateModule();
        m_CurrentInputModule.Reset();
    }
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& pointer) {
    // Catches select and deselect handlers that set the selection themselves. It comes before the
    // equality test, so even asking for the same object is logged and ignored during a change.
    if (m_SelectionGuard) {
        Log::Error("EventSystem: the selection was changed again while it was being changed (" +
                   std::string(selected ? selected->name() : "none") + ")");
        return;
    }
    if (selected == m_CurrentSelected.Get()) return;
    m_SelectionGuard = true;
    // Deselect handlers still see the old object as selected, and select handlers already see the
    // new one. Either may be null, for which Execute does nothing.
    ExecuteEvents::Execute(m_CurrentSelected.Get(), pointer, ExecuteEvents::deselectHandler);
    m_CurrentSelected = WeakRef<GameObject>(selected);
    ExecuteEvents::Execute(m_CurrentSelected.Get(), pointer, ExecuteEvents::selectHandler);
    m_SelectionGuard = false;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    if (!(a.module == b.module)) {
        BaseRaycaster* am = a.module.Get();
        BaseRaycaster* bm = b.module.Get();
        if (am && bm) {
            // Raycaster priorities are compared first and only between different modules: a class
            // 1 hit beats a class 0 hit even if the latter has a higher sortingOrder.
            if (am->raycastClass() != bm->raycastClass()) return am->raycastClass() > bm->raycastClass();
            if (am->sortOrderPriority() != bm->sortOrderPriority())
                return am->sortOrderPriority() > bm->sortOrderPriority();
            if (am->renderOrderPriority() != bm->renderOrderPriority())
                return am->renderOrderPriority() > bm->renderOrderPriority();
        }
    }
    if (a.sortingLayerValue != b.sortingLayerValue) return a.sortingLayerValue > b.sortingLayerValue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is compared only between hits of the same module; otherwise the nearer hit goes first,
    // then the one with the lower index.
    if (a.depth != b.depth && a.module == b.module) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    raycastResults.clear();
    // Copied: a raycaster may be enabled or disabled by what it touches.
    std::vector<WeakRef<BaseRaycaster>> raycasters = BaseRaycaster::GetRaycasters();
    for (auto& ref : raycasters) {
        BaseRaycaster* r = ref.Get();
        if (!r || !r->isActiveAndEnabled()) continue;
        r->Raycast(eventData, raycastResults);
    }
    // A stable sort leaves full ties in the order the raycasters added them.
    std::stable_sort(raycastResults.begin(), raycastResults.end(), RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* m = m_CurrentInputModule.Get();
    return m && m->IsPointerOverGameObject(pointerId);
}

// The old module is deactivated before the new one is activated, and the current reference moves
// only after both calls.
void EventSystem::ChangeEventModule(BaseInputModule* module) {
    BaseInputModule* cur = m_CurrentInputModule.Get();
    if (cur == module) return;
    if (cur) cur->DeactivateModule();
    if (module) module->ActivateModule();
    m_CurrentInputModule = WeakRef<BaseInputModule>(module);
}

void EventSystem::Tick() {
    if (current() != this) return;
    // Works on a copy, because a module enabled or disabled during its update calls UpdateModules,
    // which clears and refills the member list.
    std::vector<WeakRef<BaseInputModule>> modules = m_SystemInputModules;
    for (auto& ref : modules)
        if (BaseInputModule* m = ref.GetAlive()) m->UpdateModule();

    bool changedModule = false;
    for (auto& ref : modules) {
        BaseInputModule* m = ref.GetAlive();
        // The first module in order that wants to run wins, even over a current module that also
        // still wants to.
        if (m && m->isActiveAndEnabled() && m->IsModuleSupported() && m->ShouldActivateModule()) {
            if (m_CurrentInputModule.Get() != m) {
                ChangeEventModule(m);
                changedModule = true;
            }
            break;
        }
    }
    // With nothing current, the first enabled and supported module is taken without asking
    // ShouldActivateModule.
    if (!m_CurrentInputModule.GetAlive()) {
        for (auto& ref : modules) {
            BaseInputModule* m = ref.GetAlive();
            if (m && m->isActiveAndEnabled() && m->IsModuleSupported()) {
                ChangeEventModule(m);
                changedModule = true;
                break;
            }
        }
    }
    // On the frame of a switch nothing is processed; the new module starts with the next Tick.
    if (!changedModule)
        if (BaseInputModule* m = m_CurrentInputModule.GetAlive()) m->Process();
}

void EventSystem::describe(TypeBuilder<EventSystem>& b) {
    b.Name("EventSystem");
    b.Field("m_FirstSelected", &EventSystem::m_FirstSelected);
    b.Field("m_sendNavigationEvents", &EventSystem::m_SendNavigationEvents);
    b.Field("m_DragThreshold", &EventSystem::m_DragThreshold);
}

}  // namespace engine
