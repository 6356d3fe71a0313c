/*
 * Unlocks the current level's achievement, either on entry or through a tap handler that exists
 * only while the state is active. Both ways end in unlock, which starts the animation, replaces
 * the star and posts the achievement event. AchievementMgr records the number from that event, so
 * a later entry finds it held and hides the object instead.
 */
#include "game/achievements/OrnUnLockAch.h"

#include "engine/animation/Animator.h"
#include "engine/resource/Resources.h"
#include "engine/scene/TemplateInstantiate.h"
#include "framework/core/JVEventManager.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/LevelManager.h"

namespace lockwyn {

void OrnUnLockAch::describe(engine::TypeBuilder<OrnUnLockAch>& b) {
    b.Field("m_event", &OrnUnLockAch::m_event).Field("IsNotClick", &OrnUnLockAch::IsNotClick);
}

void OrnUnLockAch::OnEnter() {
    // Finishing first lets every early return below leave a finished action. The tap handler still
    // works afterwards, until OnExit removes it.
    Finish();
    engine::GameObject* go = owner();
    if (!go) return;
    const LevelVo* level = LevelManager::SP().CurLevelVo();
    if (!level) {
        LogWarning("no current level, so no achievement to unlock");
        return;
    }
    // A level with Order 0 owns achievement 1, one with Order 4 achievement 5.
    m_achID = level->Order + 1;
    if (LWUserDataManager::SP().IsAchievement(m_achID)) {
        go->SetActive(false);
        return;
    }
    if (IsNotClick.Value()) {
        unlock(false);
        return;
    }
    // The listener is remembered from an earlier entry and fetched again only if it is no longer
    // alive.
    Jova::JVEventTriggerListener* listener = m_EventListener.GetAlive();
    if (!listener) {
        listener = &Jova::JVEventTriggerListener::Get(*go);
        m_EventListener = engine::WeakRef<Jova::JVEventTriggerListener>(listener);
    }
    listener->RaycasetValid = true;
    listener->OnClick += clickHandler();
}

void OrnUnLockAch::OnExit() {
    // Only the handler goes and the listener stays, so entering again doesn't leave two handlers
    // that both unlock on one tap.
    if (Jova::JVEventTriggerListener* listener = m_EventListener.Get()) listener->OnClick -= clickHandler();
}

void OrnUnLockAch::onClick(engine::GameObject*, engine::PointerEventData&) { unlock(true); }

void OrnUnLockAch::unlock(bool clicked) {
    engine::GameObject* go = owner();
    if (!go) return;
    engine::Animator* animator = go->GetComponent<engine::Animator>();
    if (!animator) animator = &go->AddComponent<engine::Animator>();
    // Set afresh, so a second unlock plays from the start.
    animator->SetController(nullptr);
    animator->SetController(engine::Resources::Load<engine::AnimatorController>(kAnimatorController));
    // The animator keys the star by its name: the last one made must be the only one.
    if (engine::GameObject* old = m_Star.GetAlive()) engine::Destroy(old);
    m_Star = engine::WeakRef<engine::GameObject>(engine::InstantiateResource(kStar, &go->transform()));
    // Posted before m_event is sent, so the achievement is announced before the graph can react to
    // the tap.
    if (auto* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::Achievement, {m_achID});
    // The event belongs to the tap alone; an unlock on entry moves nothing in the graph.
    if (clicked && !m_event.IsNone()) SendEvent(m_event);
}

}  // namespace lockwyn
