#pragma once
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

// Placement in the hierarchy. Through it a scene object owns its children.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;
    const char* TypeName() const override { return "Transform"; }

    // Local placement.
    Vector3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s);

    // World placement.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    void Translate(Vector3 d) { SetLocalPosition(m_LocalPosition + d); }

    // Hierarchy.
    Transform* parent() const;
    // Moves this object under `parent` (null: to the root of its scene). With
    // worldPositionStays the world placement is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;  // "a/b/c" below this transform
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;
    Transform& root();

    // Raised after any change of local placement (renderers and layout listen).
    std::uint32_t version() const { return m_Version; }

    // Notes that this object and everything below it may look different: moved, turned,
    // scaled, re-parented, re-layered, marked for destruction or given new fields from data.
    // Placement changes note themselves. Nothing runs now: the next SweepChanges tells.
    void NoteChanged();
    // Calls OnTransformChanged once on every component of every object at or below a transform
    // noted since the last sweep (objects marked for destruction included). The renderer
    // sweeps once a frame before drawing, so it works out again only what changed.
    static void SweepChanges();
    // Entries waiting for the next sweep, freed objects' included until they are dropped.
    static std::size_t notedCount();

protected:
    bool CanDisable() const override { return false; }
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}
    virtual void OnLocalPositionAssigned() {}
    void Touch();

private:
    friend class GameObject;
    friend class World;
    friend class Scene;
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    void AttachChild(std::unique_ptr<GameObject> child, int index = -1);

    Vector3 m_LocalPosition{};
    Quaternion m_LocalRotation{};
    Vector3 m_LocalScale{1, 1, 1};
    WeakRef<Transform> m_Parent;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::uint32_t m_Version = 0;
    bool m_Noted = false;          // waiting in the list of noted transforms
    std::uint32_t m_SweptAt = 0;  // the sweep that last reached it
};

}  // namespace engine
