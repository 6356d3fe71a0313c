#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, tag, layer and activation, a transform and components it owns.
class GameObject final : public Object {
public:
    // Creates an object at the root of the active scene (or under `parent`).
    // With `rect` the object gets a RectTransform (UI).
    static GameObject& Create(std::string name, Transform* parent = nullptr, bool rect = false);
    ~GameObject() override;

    Transform& transform() const { return *m_Transform; }
    Scene* scene() const;

    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view t) const { return m_Tag == t; }
    int layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Hidden objects don't show in hierarchy listings (tools, scripts).
    bool hidden() const { return m_Hidden; }
    void SetHidden(bool hidden) { m_Hidden = hidden; }
    bool persistent() const { return m_Persistent; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AdoptComponent(std::move(owned));
        return ref;
    }
    // Adds a component made elsewhere (by a registry factory).
    Component& AdoptComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_Components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : m_Components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Depth first, this object included; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    int ComponentCount() const { return static_cast<int>(m_Components.size()); }
    Component* ComponentAt(int index) const { return m_Components[index].get(); }

    // Calls OnMessage(message, argument) on every live component; true when one handled it.
    bool SendMessage(std::string_view message, const std::string& argument = {});

    // Finds an object by name or by "a/b/c" path in the loaded scenes; only active ones unless
    // includeInactive is set.
    static GameObject* Find(std::string_view nameOrPath, bool includeInactive = false);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Path from the scene root, "a/b/c".
    std::string Path() const;

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    friend void DontDestroyOnLoad(GameObject&);
    GameObject(std::string name, bool rect);
    void UpdateActiveInHierarchy(bool parentActive);
    void Activate();
    void Deactivate();

    std::vector<std::unique_ptr<Component>> m_Components;  // [0] is the transform
    Transform* m_Transform = nullptr;                       // = m_Components[0]
    WeakRef<Scene> m_Scene;                                 // scene of a root object
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Hidden = false;
    bool m_Persistent = false;
};

// Marks an object (with its children) or a component for destruction at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Frees it now; for tools and tests, never during a walk.
void DestroyImmediate(GameObject* object);
// Moves a root object to the set that survives scene loads.
void DontDestroyOnLoad(GameObject& object);

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < m_Transform->childCount(); ++i) {
        GameObject& child = m_Transform->GetChild(i)->gameObject();
        if (child.IsDestroyed()) continue;
        if (auto* t = child.GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    GetComponents(out);
    for (int i = 0; i < m_Transform->childCount(); ++i) {
        GameObject& child = m_Transform->GetChild(i)->gameObject();
        if (!child.IsDestroyed()) child.GetComponentsInChildren(out, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = m_Transform; t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine
