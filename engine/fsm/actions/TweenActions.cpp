/*
 * Starts a tween when the state is entered and ends the action from the tween's completion
 * callback, which reaches the action only through a shared Link that OnExit and the destructor
 * cut.
 */
#include "engine/fsm/actions/TweenActions.h"

namespace engine::fsm {

TweenActionBase::~TweenActionBase() {
    if (m_Link) m_Link->action = nullptr;
}

void TweenActionBase::OnEnter() {
    GameObject* go = gameObject.Value();
    if (!go) {
        Finish();
        return;
    }
    if (m_Link) m_Link->action = nullptr;
    m_Link = std::make_shared<Link>(Link{this});
    std::weak_ptr<Link> link = m_Link;
    m_Tween = Make(go->transform(), to.Value(), duration.Value());
    m_Tween.SetDelay(delay.Value()).SetEase(ease).SetUpdate(realTime).OnComplete([link] {
        auto l = link.lock();
        if (!l || !l->action) return;
        TweenActionBase* self = l->action;
        // Cut before Finish and SendEvent: the event can leave the state, which runs OnExit and
        // resets m_Link.
        l->action = nullptr;
        self->Finish();
        self->SendEvent(self->finishEvent);
    });
}

void TweenActionBase::OnExit() {
    if (m_Link) m_Link->action = nullptr;
    m_Link.reset();
    if (stopOnExit) m_Tween.Kill();
    m_Tween = {};
}

}  // namespace engine::fsm
