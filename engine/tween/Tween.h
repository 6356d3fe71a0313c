#pragma once
// Tweens of a transform's scale and local position, advanced in the engine's animation phase:
//
//   Tween::Scale(box.transform(), Vector3::one(), 0.3f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
//   Tween::LocalMoveX(card.transform(), -165, 0.5f).SetDelay(0.05f).SetEase(Ease::OutQuart);
//
// A tween starts from the value its target has when its delay has passed, ends exactly on its
// end value, then calls its completion callback once. It dies with its target: a tween whose
// transform is destroyed stops without calling back. The default ease is OutQuad.
// Tween handles are ids: using one after its tween ended is harmless and does nothing.
#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;

class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::uint64_t id) : m_Id(id) {}

    TweenRef& SetDelay(float seconds);
    TweenRef& SetEase(Ease ease);
    TweenRef& OnComplete(std::function<void()> callback);
    // True: advance by unscaled time (tweens that run while the game is paused).
    TweenRef& SetUpdate(bool ignoreTimeScale);
    TweenRef& Pause();
    TweenRef& Play();

    // Stops it; with `complete` it first jumps to the end value and calls back.
    void Kill(bool complete = false);
    bool IsActive() const;

    TweenRef* operator->() { return this; }
    std::uint64_t id() const { return m_Id; }

private:
    std::uint64_t m_Id = 0;
};

class Tween {
public:
    static TweenRef Scale(Transform& target, Vector3 to, float duration);
    static TweenRef Scale(Transform& target, float to, float duration);  // all three axes
    static TweenRef LocalMove(Transform& target, Vector3 to, float duration);
    static TweenRef LocalMoveX(Transform& target, float to, float duration);
    static TweenRef LocalMoveY(Transform& target, float to, float duration);

    // Kills every tween of `target`; answers how many.
    static int Kill(const Transform& target, bool complete = false);
    static void KillAll();
    static int ActiveCount();

    // One step of every tween. Tweens made during the step start at the next one.
    static void Update(float deltaTime, float unscaledDeltaTime);
    static void Install();
};

}  // namespace engine
