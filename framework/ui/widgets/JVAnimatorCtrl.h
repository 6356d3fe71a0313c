#pragma once
// A thin wrapper over the animator on its object: play, stop, pause, resume, freeze on the
// first or last frame of a state, and completion callbacks. Animation clips call it by the
// messages "onJVAnimateComplete" (an event at a clip's end) and "onJVEvent" (named events,
// the name as argument).
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "framework/core/JVMulticast.h"

namespace Jova {

class JVAnimatorCtrl : public engine::Behaviour {
public:
    const char* TypeName() const override { return "JVAnimatorCtrl"; }

    // A non-looping state finished (clip name).
    JVMulticast<void(const std::string&)> onComplete;
    // A looping state completed a loop (clip name).
    JVMulticast<void(const std::string&)> onLoopComplete;
    // A named animation event (clip name, event name).
    JVMulticast<void(const std::string&, const std::string&)> onEvent;

    void Play(const std::string& name);
    void Play(const std::string& name, int layer, float normalizedTime);
    void Stop();
    void Pasue();
    void Resume();
    // Freezes on the first frame of the state.
    void StopBegain(const std::string& name);
    // Freezes on the last frame of the state.
    void StopEnd(const std::string& name);

    void onJVAnimateComplete();
    void onJVEvent(const std::string& eventName);

    const std::string& clipName() const { return m_clipName; }
    bool isAutoPlay() const { return m_IsAutoPlay; }
    engine::Animator* animator() const { return m_animator.Get(); }

    bool OnMessage(std::string_view message, const std::string& argument) override;

    static void describe(engine::TypeBuilder<JVAnimatorCtrl>& b);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Animator* takeAnimator();
    void freezeAt(const std::string& name, float normalizedTime);

    bool m_IsAutoPlay = false;
    engine::WeakRef<engine::Animator> m_animator;
    std::string m_clipName;
    engine::AnimatorStateInfo m_curAnimationState;  // carried; nothing reads it
    bool m_Commanded = false;  // code played or stopped it before the first frame
};

}  // namespace Jova
