/*
 * Builds game objects, switches them on and off, finds them and destroys them. Create first hands
 * the new object to its parent or to the active scene, then lays it out and activates it, so hooks
 * already see it in the tree. Activation runs down the tree: UpdateActiveInHierarchy works out the
 * new state, and Activate or Deactivate runs the component hooks and passes the change to the
 * children. Destroy marks and queues through World, while DestroyImmediate frees at once unless a
 * walk is running.
 */
#include "engine/object/GameObject.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool rect) {
    m_Name = std::move(name);
    // The transform must be the first component pushed: the destructor keeps slot 0 for last and
    // m_Transform points into it.
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->Attach(*this);
    m_Transform = t.get();
    m_Components.push_back(std::move(t));
}

// A vector leaves the order in which it destroys its elements open, so the loop fixes it;
// component destructors can still reach the transform.
GameObject::~GameObject() {
    // Components go last-added first; the transform (and with it the children) goes last.
    while (m_Components.size() > 1) m_Components.pop_back();
    m_Components.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent, bool rect) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), rect));
    GameObject& ref = *owned;
    if (parent) parent->AttachChild(std::move(owned));
    else World::Get().ActiveScene().AddRoot(std::move(owned));
    if (auto* rt = dynamic_cast<RectTransform*>(ref.m_Transform)) rt->ApplyLayout();
    // A new object starts inactive, so a true result here triggers Activate. Under an inactive
    // parent nothing changes and no hook runs yet.
    ref.UpdateActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
    return ref;
}

Scene* GameObject::scene() const {
    // A root holds the scene handle and AttachChild clears it on children, so the lookup has to
    // climb first.
    const GameObject* root = &m_Transform->root().gameObject();
    return root->m_Scene.Get();
}

Component& GameObject::AdoptComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.Attach(*this);
    m_Components.push_back(std::move(component));
    // On an inactive object the hooks wait for Activate. The component is stored before they run,
    // so a hook can already find it through GetComponent.
    if (m_ActiveInHierarchy && !IsDestroyed()) {
        ref.RunAwake();
        ref.RunEnable();
    }
    return ref;
}

void GameObject::SetLayer(int layer) {
    if (m_Layer == layer) return;
    m_Layer = layer;
    m_Transform->NoteChanged();  // cameras cull by layer
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    Transform* p = m_Transform->parent();
    // Under an inactive parent this records the wish alone: the combined state stays false, and
    // the object comes on later with its parent.
    UpdateActiveInHierarchy(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_ActiveSelf && !IsDestroyed();
    if (now == m_ActiveInHierarchy) return;
    // Set before the hooks run, so they read the new state and a nested SetActive compares against
    // it. The early return above also ends the descent at a child whose own switch is off.
    m_ActiveInHierarchy = now;
    if (now) Activate();
    else Deactivate();
}

void GameObject::Activate() {
    World::WalkScope walk;
    // Indexes, not iterators: a hook may add components or children.
    for (std::size_t i = 0; i < m_Components.size() && m_ActiveInHierarchy; ++i) {
        Component* c = m_Components[i].get();
        if (c->IsDestroyed()) continue;
        c->RunAwake();
        // RunAwake may have switched the object off again; its enable is then skipped and both
        // loops stop.
        if (m_ActiveInHierarchy) c->RunEnable();
    }
    for (int i = 0; i < m_Transform->childCount() && m_ActiveInHierarchy; ++i)
        m_Transform->GetChild(i)->gameObject().UpdateActiveInHierarchy(true);
}

void GameObject::Deactivate() {
    World::WalkScope walk;
    // Unlike Activate, this doesn't skip components marked destroyed, so they get their disable
    // call too.
    for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->RunDisable();
    for (int i = 0; i < m_Transform->childCount(); ++i)
        m_Transform->GetChild(i)->gameObject().UpdateActiveInHierarchy(false);
}

bool GameObject::SendMessage(std::string_view message, const std::string& argument) {
    bool handled = false;
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        // The loop goes on after a component handles the message, so several can react to one
        // call. Inactive objects receive messages as well.
        if (!c->IsDestroyed() && c->OnMessage(message, argument)) handled = true;
    }
    return handled;
}

std::string GameObject::Path() const {
    std::string path = m_Name;
    // Built from the leaf up: "c", then "b/c", then "a/b/c".
    for (Transform* p = m_Transform->parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

namespace {

GameObject* FindByName(GameObject& object, std::string_view name, bool includeInactive) {
    // An inactive object ends the search of its whole branch, since nothing below it can be active
    // in the hierarchy.
    if (object.IsDestroyed() || (!includeInactive && !object.activeInHierarchy())) return nullptr;
    if (object.name() == name) return &object;
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject* hit = FindByName(t.GetChild(i)->gameObject(), name, includeInactive)) return hit;
    return nullptr;
}

void CollectByTag(GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    if (object.tag() == tag) out.push_back(&object);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectByTag(t.GetChild(i)->gameObject(), tag, out);
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath, bool includeInactive) {
    auto slash = nameOrPath.find('/');
    for (Scene* scene : World::Get().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (slash == std::string_view::npos) {
                if (GameObject* hit = FindByName(*root, nameOrPath, includeInactive)) return hit;
            } else if (root->name() == nameOrPath.substr(0, slash) && (includeInactive || root->activeInHierarchy())) {
                // Paths start at a root: "a/b/c" needs a root named "a", which then looks up
                // "b/c". With "a/" the remainder is empty and the root itself is found.
                Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
                // Transform::Find also steps through inactive children, so activity is checked on
                // the result.
                if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : World::Get().LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) CollectByTag(*root, tag, out);
    return out;
}

void Destroy(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // The whole tree is marked at once, so searches skip it from here on, though the memory stays
    // until the queue is worked off.
    World::MarkTreeDestroyed(*object);
    World::Get().QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("a transform can't be destroyed on its own; destroy its object: " + component->gameObject().Path());
        return;
    }
    World::Get().QueueDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (World::WalksInProgress() > 0) {
        // Being torn down already (a scene unload, a destroy): whoever marked it frees it.
        if (object->IsDestroyed()) return;
        // Freeing objects under a walk that runs their hooks would pull the tree from under it.
        assert(!"DestroyImmediate inside an activation or destroy-hook walk; use Destroy");
        // Reached where asserts are compiled out; the call then falls back to the queued Destroy.
        Log::Error("DestroyImmediate inside an activation or destroy-hook walk (" + object->Path() +
                   "); destroyed at the end of the frame instead");
        Destroy(object);
        return;
    }
    // Hooks run below can free the object themselves, so it is held weakly and looked up again
    // before FreeObject.
    WeakRef<GameObject> ref(object);
    World::MarkTreeDestroyed(*object);
    std::vector<WeakRef<GameObject>> all = World::RunTreeHooks({ref});
    if (GameObject* o = ref.Get()) World::Get().FreeObject(*o);
    World::Get().FreeLeftovers(all);
}

void DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (root.m_Persistent) return;
    Scene* from = root.scene();
    Scene& to = World::Get().PersistentScene();
    // The root moves with its whole tree, whichever descendant was passed. One already in the
    // persistent scene just gets the flag.
    if (from && from != &to) {
        auto owned = from->RemoveRoot(root);
        if (owned) to.AddRoot(std::move(owned));
    }
    root.m_Persistent = true;
}

}  // namespace engine
