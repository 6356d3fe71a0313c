/*
 * Acts on scene objects: switching them on or off, destroying, moving, scaling and messaging them,
 * reading their name or position, and loading scenes. Each action fetches its target anew when it
 * runs and does nothing if there is none. The one-shot actions call Finish before their work, so
 * early returns leave them finished as well. Only activation has something to undo on exit, and
 * delayed destruction passes its countdown to a helper component on the target.
 */
#include "engine/fsm/actions/ObjectActions.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace engine::fsm {
namespace {

// Destroys its object once `remaining` seconds of game time have passed.
class DestroyAfter : public Behaviour {
public:
    // Set by DestroyObjectAction right after the component is added.
    float remaining = 0;

protected:
    void Update() override {
        remaining -= Time::deltaTime();
        // The margin keeps float error in the subtractions from costing one more frame.
        if (remaining <= 1e-5f) Destroy(&gameObject());
    }
};

}  // namespace

void ActivateGameObjectAction::describe(TypeBuilder<ActivateGameObjectAction>& b) {
    b.Field("gameObject", &ActivateGameObjectAction::gameObject)
        .Field("activate", &ActivateGameObjectAction::activate)
        .Field("resetOnExit", &ActivateGameObjectAction::resetOnExit);
}

void ActivateGameObjectAction::OnEnter() {
    Finish();
    // Cleared before the target is looked up, so an entry that finds no object leaves OnExit
    // nothing to undo, not even an object from an earlier entry.
    m_Done.Reset();
    GameObject* go = gameObject.Value();
    if (!go) return;
    // Kept for OnExit, which must reverse what was really applied even if the variable behind
    // activate has changed since.
    m_Value = activate.Value();
    m_Done = WeakRef<GameObject>(go);
    go->SetActive(m_Value);
}

void ActivateGameObjectAction::OnExit() {
    if (!resetOnExit) return;
    // Sets the opposite of the applied value, not the state found on entry: an object that was
    // already active and is activated again ends up inactive. GetAlive guards against the object
    // having been destroyed in the meantime.
    if (GameObject* go = m_Done.GetAlive()) go->SetActive(!m_Value);
    m_Done.Reset();
}

void DestroyObjectAction::describe(TypeBuilder<DestroyObjectAction>& b) {
    b.Field("gameObject", &DestroyObjectAction::gameObject).Field("delay", &DestroyObjectAction::delay);
}

void DestroyObjectAction::OnEnter() {
    Finish();
    GameObject* go = gameObject.Value();
    if (!go) return;
    if (delay.Value() <= 0) {
        Destroy(go);
        return;
    }
    // The countdown lives on the target rather than in this action, so it doesn't depend on the
    // state staying active. Each delayed call adds a timer of its own, and the one that runs out
    // first destroys the object.
    go->AddComponent<DestroyAfter>().remaining = delay.Value();
}

void SetPositionAction::describe(TypeBuilder<SetPositionAction>& b) {
    b.Field("gameObject", &SetPositionAction::gameObject)
        .Field("vector", &SetPositionAction::vector)
        .Field("x", &SetPositionAction::x)
        .Field("y", &SetPositionAction::y)
        .Field("z", &SetPositionAction::z)
        .Field("space", &SetPositionAction::space)
        .Field("everyFrame", &SetPositionAction::everyFrame);
}

void SetPositionAction::Apply() {
    GameObject* go = gameObject.Value();
    if (!go) return;
    Transform& t = go->transform();
    // Starting from the current position lets unset parts keep their values. From (1, 2, 3) with
    // only y set to 5 the result is (1, 5, 3). If vector is (0, 0, 0) as well, it replaces all
    // three first and y then overrides it, giving (0, 5, 0).
    Vector3 p = space == Space::World ? t.position() : t.localPosition();
    if (!vector.IsNone()) p = vector.Value();
    if (!x.IsNone()) p.x = x.Value();
    if (!y.IsNone()) p.y = y.Value();
    if (!z.IsNone()) p.z = z.Value();
    // Must be written in the same space it was read in, or the kept axes would mix world and local
    // values.
    if (space == Space::World) t.SetPosition(p);
    else t.SetLocalPosition(p);
}

void GetNameAction::describe(TypeBuilder<GetNameAction>& b) {
    b.Field("gameObject", &GetNameAction::gameObject)
        .Field("storeName", &GetNameAction::storeName)
        .Field("everyFrame", &GetNameAction::everyFrame);
}

void GetNameAction::Apply() {
    // Without an object the stored name stays as it was; it isn't cleared.
    if (GameObject* go = gameObject.Value()) storeName.Set(go->name());
}

void GetPositionAction::describe(TypeBuilder<GetPositionAction>& b) {
    b.Field("gameObject", &GetPositionAction::gameObject)
        .Field("vector", &GetPositionAction::vector)
        .Field("x", &GetPositionAction::x)
        .Field("y", &GetPositionAction::y)
        .Field("z", &GetPositionAction::z)
        .Field("space", &GetPositionAction::space)
        .Field("everyFrame", &GetPositionAction::everyFrame);
}

void GetPositionAction::Apply() {
    GameObject* go = gameObject.Value();
    if (!go) return;
    // Read once, so the vector and the separate axes stored below come from the same position.
    const Vector3 p = space == Space::World ? go->transform().position() : go->transform().localPosition();
    vector.Set(p);
    x.Set(p.x);
    y.Set(p.y);
    z.Set(p.z);
}

void SetScaleAction::describe(TypeBuilder<SetScaleAction>& b) {
    b.Field("gameObject", &SetScaleAction::gameObject)
        .Field("vector", &SetScaleAction::vector)
        .Field("x", &SetScaleAction::x)
        .Field("y", &SetScaleAction::y)
        .Field("z", &SetScaleAction::z)
        .Field("everyFrame", &SetScaleAction::everyFrame);
}

void SetScaleAction::Apply() {
    GameObject* go = gameObject.Value();
    if (!go) return;
    // The same layering as in SetPositionAction: the current scale, then vector, then single axes.
    // It has no space choice and works on the local scale.
    Vector3 s = vector.IsNone() ? go->transform().localScale() : vector.Value();
    if (!x.IsNone()) s.x = x.Value();
    if (!y.IsNone()) s.y = y.Value();
    if (!z.IsNone()) s.z = z.Value();
    go->transform().SetLocalScale(s);
}

void SendMessageAction::describe(TypeBuilder<SendMessageAction>& b) {
    b.Field("gameObject", &SendMessageAction::gameObject)
        .Field("methodName", &SendMessageAction::methodName)
        .Field("argument", &SendMessageAction::argument)
        .Field("requireReceiver", &SendMessageAction::requireReceiver);
}

void SendMessageAction::OnEnter() {
    Finish();
    GameObject* go = gameObject.Value();
    if (!go || methodName.Value().empty()) return;
    bool handled = go->SendMessage(methodName.Value(), argument.Value());
    // A message nobody handles is quiet unless requireReceiver is set.
    if (!handled && requireReceiver) LogWarning("nothing on " + go->Path() + " handles the message " + methodName.Value());
}

void LoadSceneAction::describe(TypeBuilder<LoadSceneAction>& b) { b.Field("sceneName", &LoadSceneAction::sceneName); }

void LoadSceneAction::OnEnter() {
    Finish();
    // An empty name stops here with a warning and never reaches the scene manager.
    if (sceneName.Value().empty()) {
        LogWarning("no scene name");
        return;
    }
    SceneManager::LoadScene(sceneName.Value());
}

}  // namespace engine::fsm
