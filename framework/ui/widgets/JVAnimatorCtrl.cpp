/*
 * Drives an Animator on the same object by switching it on and off, and turns messages sent to it
 * into callbacks that carry the clip name. m_clipName holds the last clip asked for, or the one
 * found playing at Start. Any command sets m_Commanded, which stops Start from applying the
 * auto-play setting over it.
 */
#include "framework/ui/widgets/JVAnimatorCtrl.h"

#include "engine/object/GameObject.h"

namespace Jova {

engine::Animator* JVAnimatorCtrl::takeAnimator() {
    // Looked up again whenever the reference is empty, so commands also work before Awake.
    if (!m_animator.Get()) m_animator = engine::WeakRef<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    return m_animator.Get();
}

void JVAnimatorCtrl::Awake() { takeAnimator(); }

void JVAnimatorCtrl::Start() {
    engine::Animator* animator = takeAnimator();
    // Code that played or stopped the animator before its first frame keeps what it asked for.
    if (!animator || m_Commanded) return;
    animator->SetEnabled(m_IsAutoPlay);
    if (m_IsAutoPlay) {
        // An auto-played clip was never named through Play, so its name is read from layer 0 for
        // the callbacks.
        std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty() && clips.front().clip) m_clipName = clips.front().clipName();
    }
}

void JVAnimatorCtrl::Play(const std::string& name) { Play(name, 0, 0); }

void JVAnimatorCtrl::Play(const std::string& name, int layer, float normalizedTime) {
    m_Commanded = true;
    engine::Animator* animator = takeAnimator();
    if (!animator) return;
    m_clipName = name;
    animator->Play(name, layer, normalizedTime);
    animator->SetEnabled(true);
}

void JVAnimatorCtrl::Stop() {
    m_Commanded = true;
    if (engine::Animator* animator = takeAnimator()) animator->SetEnabled(false);
}

void JVAnimatorCtrl::Pasue() { Stop(); }

void JVAnimatorCtrl::Resume() {
    m_Commanded = true;
    // Nothing is replayed: the animator is only switched on again.
    if (engine::Animator* animator = takeAnimator()) animator->SetEnabled(true);
}

void JVAnimatorCtrl::freezeAt(const std::string& name, float normalizedTime) {
    m_Commanded = true;
    engine::Animator* animator = takeAnimator();
    if (!animator) return;
    m_clipName = name;
    animator->Play(name, 0, normalizedTime);
    // A zero-length update applies the requested pose; without it the animator would be switched
    // off before showing it.
    animator->Update(0);
    animator->SetEnabled(false);
}

void JVAnimatorCtrl::StopBegain(const std::string& name) { freezeAt(name, 0); }
void JVAnimatorCtrl::StopEnd(const std::string& name) { freezeAt(name, 1); }

void JVAnimatorCtrl::onJVAnimateComplete() {
    engine::Animator* animator = takeAnimator();
    if (!animator) return;
    m_curAnimationState = animator->GetCurrentAnimatorStateInfo(0);
    if (m_curAnimationState.loop) {
        if (onLoopComplete.HasHandlers()) onLoopComplete(m_clipName);
    } else {
        // Switched off before the callback, so a handler that plays another clip leaves the
        // animator running. A looping clip is never stopped here.
        animator->SetEnabled(false);
        if (onComplete.HasHandlers()) onComplete(m_clipName);
    }
}

void JVAnimatorCtrl::onJVEvent(const std::string& eventName) {
    if (onEvent.HasHandlers()) onEvent(m_clipName, eventName);
}

// Returns true only for the two messages handled here; the argument matters only to onJVEvent.
bool JVAnimatorCtrl::OnMessage(std::string_view message, const std::string& argument) {
    if (message == "onJVAnimateComplete") {
        onJVAnimateComplete();
        return true;
    }
    if (message == "onJVEvent") {
        onJVEvent(argument);
        return true;
    }
    return false;
}

void JVAnimatorCtrl::describe(engine::TypeBuilder<JVAnimatorCtrl>& b) {
    b.Name("JVAnimatorCtrl");
    b.Field("m_IsAutoPlay", &JVAnimatorCtrl::m_IsAutoPlay);
}

}  // namespace Jova
