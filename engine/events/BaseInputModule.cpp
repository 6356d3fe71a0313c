/*
 * Gives the input modules their shared groundwork: a place to read input, a tie to the event
 * system on the same object, and helpers that turn pointer and axis input into events. Enabling or
 * disabling a module makes the event system rebuild its module list. Hover tracking lives in the
 * PointerEventData passed in, where pointerEnter and hovered have to change together, while the
 * axis and base event objects belong to the module and are reused.
 */
#include "engine/events/BaseInputModule.h"

#include <cmath>

#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace engine {

BaseInputModule::~BaseInputModule() = default;

// An override wins while it is set. The default is built on first use and then kept, so removing
// the override returns to the same default object.
BaseInput& BaseInputModule::input() {
    if (m_InputOverride) return *m_InputOverride;
    if (!m_DefaultInput) m_DefaultInput = std::make_unique<BaseInput>();
    return *m_DefaultInput;
}

EventSystem* BaseInputModule::eventSystem() const { return m_EventSystem.Get(); }

void BaseInputModule::Awake() {
    EventSystem* es = gameObject().GetComponent<EventSystem>();
    if (!es) es = &gameObject().AddComponent<EventSystem>();
    m_EventSystem = WeakRef<EventSystem>(es);
}

void BaseInputModule::OnEnable() {
    // Awake is run again when the reference is empty, so the module can register even if its event
    // system was not found or made earlier.
    if (!m_EventSystem.Get()) Awake();
    if (EventSystem* es = m_EventSystem.Get()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* es = m_EventSystem.GetAlive()) es->UpdateModules();
}

// Relies on the candidates being sorted front first; with no usable hit it returns an empty result
// rather than failing.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates)
        if (r.gameObject.Get()) return r;
    return RaycastResult{};
}

// Compares squared lengths, which avoids a root: with a dead zone of 0.6, (0.5, 0.3) gives 0.34 <
// 0.36 and so None. On a tie the vertical axis wins, so (1, 1) is Up.
MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = &a->transform(); ta; ta = ta->parent())
        for (Transform* tb = &b->transform(); tb; tb = tb->parent())
            if (ta == tb) return &ta->gameObject();
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    // No new target (or it went away): leave everything entered.
    if (!newEnterTarget || !data.pointerEnter.Get()) {
        // Iterates a copy, because an exit handler can reach this same event data and change
        // hovered.
        std::vector<WeakRef<GameObject>> hovered = data.hovered;
        for (auto& ref : hovered)
            if (GameObject* h = ref.Get()) ExecuteEvents::Execute(h, data, ExecuteEvents::pointerExitHandler);
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget && newEnterTarget) return;

    // Moving between two children of one panel exits the first and enters the second, while the
    // panel stays entered. Moving from a child to its parent makes the parent the root, so it gets
    // no second enter.
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);

    if (GameObject* old = data.pointerEnter.Get()) {
        // Exit up to (not including) the common root.
        std::vector<WeakRef<GameObject>> chain;
        for (Transform* t = &old->transform(); t; t = t->parent()) {
            if (commonRoot && &t->gameObject() == commonRoot) break;
            chain.emplace_back(&t->gameObject());
        }
        for (auto& ref : chain) {
            GameObject* go = ref.Get();
            if (!go) continue;
            ExecuteEvents::Execute(go, data, ExecuteEvents::pointerExitHandler);
            std::erase(data.hovered, ref);
        }
    }

    data.pointerEnter = WeakRef<GameObject>(newEnterTarget);
    if (newEnterTarget) {
        // The chain is gathered before any handler runs, since a handler may reparent or destroy
        // objects on the way up. Enter goes from the target outwards.
        std::vector<WeakRef<GameObject>> chain;
        for (Transform* t = &newEnterTarget->transform(); t; t = t->parent()) {
            if (&t->gameObject() == commonRoot) break;
            chain.emplace_back(&t->gameObject());
        }
        for (auto& ref : chain) {
            GameObject* go = ref.Get();
            if (!go) continue;
            ExecuteEvents::Execute(go, data, ExecuteEvents::pointerEnterHandler);
            data.hovered.push_back(ref);
        }
    }
}

// The returned object is shared between calls: the next call overwrites its vector and direction
// and clears the used flag.
AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
    if (!m_AxisEventData) m_AxisEventData = std::make_unique<AxisEventData>(eventSystem());
    m_AxisEventData->Reset();
    m_AxisEventData->moveVector = {x, y};
    m_AxisEventData->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return *m_AxisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    if (!m_BaseEventData) m_BaseEventData = std::make_unique<BaseEventData>(eventSystem());
    m_BaseEventData->Reset();
    return *m_BaseEventData;
}

}  // namespace engine
