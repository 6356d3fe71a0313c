#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene final : public Object {
public:
    explicit Scene(std::string name, int id) : m_Id(id) { m_Name = std::move(name); }
    ~Scene() override;

    int id() const { return m_Id; }
    bool isLoaded() const { return !IsDestroyed(); }
    int rootCount() const { return static_cast<int>(m_Roots.size()); }
    GameObject* GetRoot(int index) const { return m_Roots[index].get(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class Transform;
    friend class GameObject;
    friend void DontDestroyOnLoad(GameObject&);
    void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> RemoveRoot(GameObject& object);
    int IndexOf(const GameObject& object) const;
    void MarkUnloaded() { MarkDestroyed(); }

    int m_Id;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

// A light description of a scene for notices: the scene may be gone when it is read.
struct SceneInfo {
    std::string name;
    int id = -1;
    bool valid() const { return id >= 0; }
    bool operator==(const SceneInfo&) const = default;
};

}  // namespace engine
