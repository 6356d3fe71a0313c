#pragma once
#include <string>
#include <string_view>

#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;

// A piece of behaviour or data attached to a scene object. The object owns it.
// Lifecycle: Awake (once, when first active) -> OnEnable -> Start (before the first update, for
// behaviours) -> updates -> OnDisable -> OnDestroy (at the end of the frame it was destroyed in).
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_GameObject; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Called with the name of a message sent to the object; answer true when handled.
    virtual bool OnMessage(std::string_view message, const std::string& argument);

    // The type name this component was registered under (empty when never registered).
    virtual const char* TypeName() const { return ""; }

    // Where the component's entry was read (a scene or template file and the entry's JSON
    // path), told by the loader before its fields are set, for content errors found later.
    virtual void SetSourceLocation(const std::string& file, const std::string& path) {
        (void)file;
        (void)path;
    }

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Components that don't allow being switched off (transforms) override this.
    virtual bool CanDisable() const { return true; }

    // Told by Transform::SweepChanges that this object may look different since the last
    // sweep (see Transform::NoteChanged). It must not change the scene.
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class World;
    friend class Transform;
    void Attach(GameObject& owner) { m_GameObject = &owner; }
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    virtual void OnActivated() {}    // behaviour bookkeeping after OnEnable
    virtual void OnDeactivated() {}  // before OnDisable

    GameObject* m_GameObject = nullptr;  // the owner; valid for the component's whole life
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Live = false;  // OnEnable ran and OnDisable not yet
    bool m_DestroyHandled = false;
};

}  // namespace engine
