#pragma once
// Standard actions on scene objects: activation, destruction, placement, messages, scenes.
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine::fsm {

enum class Space { Self, World };

// Activates or deactivates an object; with resetOnExit it is switched back when the state is
// left.
class ActivateGameObjectAction : public StateAction {
public:
    FsmOwnerDefault gameObject;
    FsmBool activate{true};
    bool resetOnExit = false;
    static void describe(TypeBuilder<ActivateGameObjectAction>& b);
    void OnEnter() override;
    void OnExit() override;

private:
    WeakRef<GameObject> m_Done;
    bool m_Value = true;
};

// Destroys an object now (delay <= 0) or after `delay` seconds; the wait belongs to the
// object, so leaving the state doesn't stop it. Finishes at once.
class DestroyObjectAction : public StateAction {
public:
    FsmOwnerDefault gameObject;
    FsmFloat delay{0.0f};
    static void describe(TypeBuilder<DestroyObjectAction>& b);
    void OnEnter() override;
};

// Puts an object at `vector` (local by default), then overrides single axes with x, y, z;
// none keeps the current value.
class SetPositionAction : public EveryFrameAction {
public:
    FsmOwnerDefault gameObject;
    FsmVector3 vector = FsmVector3::None();
    FsmFloat x = FsmFloat::None(), y = FsmFloat::None(), z = FsmFloat::None();
    Space space = Space::Self;
    static void describe(TypeBuilder<SetPositionAction>& b);

private:
    void Apply() override;
};

// Sets an object's local scale, as SetPosition does its position.
class SetScaleAction : public EveryFrameAction {
public:
    FsmOwnerDefault gameObject;
    FsmVector3 vector = FsmVector3::None();
    FsmFloat x = FsmFloat::None(), y = FsmFloat::None(), z = FsmFloat::None();
    static void describe(TypeBuilder<SetScaleAction>& b);

private:
    void Apply() override;
};

// Stores an object's name in a string variable (the keys a layout component clones are named
// after what they stand for).
class GetNameAction : public EveryFrameAction {
public:
    FsmOwnerDefault gameObject;
    FsmStore<std::string> storeName;
    static void describe(TypeBuilder<GetNameAction>& b);

private:
    void Apply() override;
};

// Stores an object's position (local by default) in a vector variable and single axes in float
// variables; none stores nothing there.
class GetPositionAction : public EveryFrameAction {
public:
    FsmOwnerDefault gameObject;
    FsmStore<Vector3> vector;
    FsmStore<float> x, y, z;
    Space space = Space::Self;
    static void describe(TypeBuilder<GetPositionAction>& b);

private:
    void Apply() override;
};

// Sends a message by name to the components of an object (GameObject::SendMessage); with
// requireReceiver a message nobody handles is a warning.
class SendMessageAction : public StateAction {
public:
    FsmOwnerDefault gameObject;
    FsmString methodName;
    FsmString argument;
    bool requireReceiver = false;
    static void describe(TypeBuilder<SendMessageAction>& b);
    void OnEnter() override;
};

// Asks for a scene; it replaces the current one at the start of the next frame.
class LoadSceneAction : public StateAction {
public:
    FsmString sceneName;
    static void describe(TypeBuilder<LoadSceneAction>& b);
    void OnEnter() override;
};

}  // namespace engine::fsm

namespace engine {
template <>
struct EnumTraits<fsm::Space> {
    static constexpr std::array<std::pair<const char*, fsm::Space>, 2> names{{{"self", fsm::Space::Self}, {"world", fsm::Space::World}}};
};
}  // namespace engine
