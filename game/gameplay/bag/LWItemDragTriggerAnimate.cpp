/*
 * Counts the targets being touched and plays a state only when that count leaves or returns to
 * zero.
 */
#include "game/gameplay/bag/LWItemDragTriggerAnimate.h"

#include "engine/object/GameObject.h"

namespace lockwyn {

void LWItemDragTriggerAnimate::onTargetEnter(engine::GameObject&) {
    if (m_Count == 0) play(EnterAnimateName);
    ++m_Count;
}

void LWItemDragTriggerAnimate::onTargetExit(engine::GameObject&) {
    // An exit never seen entering (the item record came after the overlap began) changes nothing.
    if (m_Count <= 0) return;
    // With targets A and B overlapping, entering gives 1 then 2 and plays once; leaving A gives 1
    // and stays silent, leaving B gives 0 and plays the exit state.
    --m_Count;
    if (m_Count == 0) play(ExitAnimateName);
}

void LWItemDragTriggerAnimate::play(const std::string& state) {
    // Looked up on first use and again if the reference has gone empty. An empty state name plays
    // nothing, though the count still moves.
    if (!m_Animator.Get()) m_Animator = engine::WeakRef<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    if (engine::Animator* animator = m_Animator.Get(); animator && !state.empty()) animator->Play(state);
}

void LWItemDragTriggerAnimate::describe(engine::TypeBuilder<LWItemDragTriggerAnimate>& b) {
    b.Name("LWItemDragTriggerAnimate");
    b.Base<LWItemDragTriggerBase>();
    b.Field("EnterAnimateName", &LWItemDragTriggerAnimate::EnterAnimateName);
    b.Field("ExitAnimateName", &LWItemDragTriggerAnimate::ExitAnimateName);
}

}  // namespace lockwyn
