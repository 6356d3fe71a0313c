/*
 * Keeps the ordered list of root objects that a scene owns. AddRoot takes ownership and points the
 * object back at the scene; RemoveRoot undoes both and hands ownership to the caller.
 */
#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"

namespace engine {

Scene::~Scene() {
    // Free the roots from the last to the first, as they were made.
    while (!m_Roots.empty()) m_Roots.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    // Destroyed roots can still be in the list, so the result may be shorter than rootCount().
    for (auto& r : m_Roots)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
    object->m_Scene = WeakRef<Scene>(this);
    // With 3 roots, -1, 3 and 4 all append.
    if (index < 0 || index > static_cast<int>(m_Roots.size())) m_Roots.push_back(std::move(object));
    else m_Roots.insert(m_Roots.begin() + index, std::move(object));
}

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject& object) {
    int i = IndexOf(object);
    if (i < 0) return nullptr;
    auto owned = std::move(m_Roots[i]);
    m_Roots.erase(m_Roots.begin() + i);
    owned->m_Scene.Reset();
    return owned;
}

int Scene::IndexOf(const GameObject& object) const {
    for (std::size_t i = 0; i < m_Roots.size(); ++i)
        if (m_Roots[i].get() == &object) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
