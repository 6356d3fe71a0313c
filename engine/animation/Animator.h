#pragma once
// Plays an animator controller on its object: each layer has a current state whose clip is
// evaluated every frame (in the engine's animation phase) and whose events send their messages
// to this object (GameObject::SendMessage) once the pose is applied.
//
// Switching the animator off freezes the pose where it is; switching it on again goes on from
// the same state and time. Update(0) applies the current pose at once without firing events.
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

struct AnimatorStateInfo {
    bool valid = false;  // false for a layer that doesn't exist or has no state
    std::string name;
    bool loop = false;
    // Time in the state over the clip's length: 0 at the start, 1 at the end of the first pass;
    // it goes on growing (a loop's whole part counts its passes).
    float normalizedTime = 0;
    float length = 0;  // seconds
    float speed = 1;
    bool IsName(std::string_view n) const { return valid && name == n; }
};

struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> clip;
    float weight = 1;
    const std::string& clipName() const { return clip->name; }
};

class Animator : public Component {
public:
    ~Animator() override;
    const char* TypeName() const override { return "Animator"; }

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return m_Controller; }
    // A new controller starts every layer in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed < 0 ? 0 : speed; }
    // Advance by unscaled time (animations that run while the game is paused).
    bool unscaledTime() const { return m_UnscaledTime; }
    void SetUnscaledTime(bool on) { m_UnscaledTime = on; }

    // Makes `state` current on `layer` (-1: the first layer that has it) at `normalizedTime`.
    // kKeepTime keeps the time when the state is current already, else starts it at 0.
    // An unknown state is reported and changes nothing.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    // Advances every layer by deltaTime seconds (times the speeds) and applies the pose.
    // Works also while switched off (that is how a pose is frozen on purpose).
    void Update(float deltaTime);

    int layerCount() const;
    bool HasState(int layer, const std::string& state) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // The engine's per-frame pass over the enabled animators.
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);
    static void Install();

    static void describe(TypeBuilder<Animator>& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerRun {
        int state = -1;
        float time = 0;            // seconds in the state, unbounded
        bool includeStart = true;  // the next advance fires events at its very start
    };
    struct PendingEvent {
        float at;  // absolute time in the state
        int layer;
        const AnimationEvent* event;
    };

    void Bind() const;  // (re)starts the layers when the controller changed
    void Apply(const AnimatorState& state, float time);
    void ApplyCurve(const AnimationCurve& curve, float time);
    GameObject* Target(const std::string& path);
    void CollectEvents(int layer, const AnimatorState& state, float from, float to, bool includeStart,
                       std::vector<PendingEvent>& out) const;
    static float PoseTime(const AnimatorState& state, float time);

    std::shared_ptr<const AnimatorController> m_Controller;
    float m_Speed = 1;
    bool m_UnscaledTime = false;

    mutable const AnimatorController* m_Bound = nullptr;
    mutable std::vector<LayerRun> m_Layers;
    std::uint64_t m_PlayEpoch = 0;
    bool m_Listed = false;
    mutable std::unordered_map<std::string, WeakRef<GameObject>> m_Targets;
    std::vector<std::string> m_Warned;  // problems reported once per animator
};

}  // namespace engine
