/*
 * Keeps the scene tree and the local pose of its nodes. A parent owns its children's objects and a
 * scene owns the roots, while the link upward is a weak handle. World poses are worked out on
 * request by climbing the parents. A change calls Touch, which raises the version and puts the
 * transform on a shared list; SweepChanges later drains that list and notifies the components of
 * the noted subtrees.
 */
#include "engine/object/Transform.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/World.h"

namespace engine {

Transform::~Transform() {
    while (!m_Children.empty()) m_Children.pop_back();
}

namespace {

std::vector<WeakRef<Transform>>& NotedTransforms() {
    static auto* list = new std::vector<WeakRef<Transform>>();  // outlives the world at exit
    return *list;
}

}  // namespace

void Transform::Touch() {
    ++m_Version;
    NoteChanged();
}

// Called directly, as by SetLayer, this requests a sweep without raising the version, since the
// pose is unchanged.
void Transform::NoteChanged() {
    if (m_Noted) return;  // already waiting: the sweep covers this change too
    m_Noted = true;
    // Where nothing sweeps (tools that never draw), objects freed since would keep their entries.
    static std::size_t dropAt = 4096;
    // If 3000 entries are still live at the first drop, the next drop comes at 6000.
    AppendDroppingFreed(NotedTransforms(), this, dropAt, 4096);
}

std::size_t Transform::notedCount() { return NotedTransforms().size(); }

void Transform::SweepChanges() {
    static std::uint32_t sweep = 0;
    if (++sweep == 0) sweep = 1;  // 0 is "never reached"
    std::vector<WeakRef<Transform>> noted;
    // Taking the list out first lets hooks note transforms without growing the vector being
    // walked.
    noted.swap(NotedTransforms());
    std::vector<Transform*> open;
    for (const WeakRef<Transform>& ref : noted) {
        Transform* top = ref.Get();
        if (!top) continue;
        // Cleared before the hooks run, so a change made inside one is noted again for the next
        // sweep.
        top->m_Noted = false;
        // A subtree reached already in this sweep (under an earlier noted transform) is done.
        open.push_back(top);
        while (!open.empty()) {
            Transform* t = open.back();
            open.pop_back();
            // Covers a child noted before its parent too: the parent's walk stops at the child,
            // whose subtree is already done.
            if (t->m_SweptAt == sweep) continue;
            t->m_SweptAt = sweep;
            GameObject& go = t->gameObject();
            for (std::size_t i = 0; i < go.m_Components.size(); ++i) go.m_Components[i]->OnTransformChanged();
            for (auto& child : t->m_Children) open.push_back(&child->transform());
        }
    }
    noted.clear();
    // Anything noted while sweeping waits for the next sweep; the list's room is kept.
    if (NotedTransforms().empty()) NotedTransforms().swap(noted);
}

void Transform::SetLocalPosition(Vector3 p) {
    m_LocalPosition = p;
    // Runs after the store because RectTransform reads the new position back in this hook.
    OnLocalPositionAssigned();
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    m_LocalRotation = q.Normalized();
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    m_LocalScale = s;
    Touch();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // The parent's matrix goes on the left, so a point passes through the local transform first.
    if (Transform* p = parent()) return p->localToWorldMatrix() * local;
    return local;
}

Vector3 Transform::position() const {
    if (Transform* p = parent()) return p->TransformPoint(m_LocalPosition);
    return m_LocalPosition;
}

void Transform::SetPosition(Vector3 p) {
    if (Transform* par = parent()) SetLocalPosition(par->InverseTransformPoint(p));
    else SetLocalPosition(p);
}

Quaternion Transform::rotation() const {
    if (Transform* p = parent()) return p->rotation() * m_LocalRotation;
    return m_LocalRotation;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = world. For a parent turned 90 degrees and a target of 120 about the
    // same axis, the local rotation is 30.
    if (Transform* p = parent()) SetLocalRotation(p->rotation().Inverse() * q);
    else SetLocalRotation(q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = m_LocalScale;
    // A plain product per axis that leaves rotation out, so it is approximate below a rotated
    // parent with uneven scale.
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->m_LocalScale);
    return s;
}

Transform* Transform::parent() const { return m_Parent.Get(); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &m_Children[index]->transform();
}

// An empty path returns this transform. Each step takes the first live child with the name and
// doesn't back up: if two children are called "b" and just the second has "c", "b/c" finds
// nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : cur->m_Children) {
            if (!c->IsDestroyed() && c->name() == part) {
                next = &c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (Transform* p = parent()) {
        for (std::size_t i = 0; i < p->m_Children.size(); ++i)
            if (p->m_Children[i].get() == &gameObject()) return static_cast<int>(i);
        return -1;
    }
    if (Scene* s = gameObject().scene()) return s->IndexOf(gameObject());
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        int cur = -1;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == &gameObject()) cur = static_cast<int>(i);
        if (cur < 0) return;
        auto owned = std::move(list[cur]);
        list.erase(list.begin() + cur);
        // The index counts positions after the removal: moving a to 1 in [a, b, c] gives [b, a,
        // c]. Too large a value is cut to the end, which SetAsLastSibling relies on.
        if (index < 0) index = 0;
        if (index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
        list.insert(list.begin() + index, std::move(owned));
    };
    if (Transform* p = parent()) move(p->m_Children);
    else if (Scene* s = gameObject().scene()) move(s->m_Roots);
    Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as its own child; SetParent needs that to refuse
    // itself as parent.
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

std::unique_ptr<GameObject> Transform::DetachChild(GameObject& child) {
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        if (m_Children[i].get() == &child) {
            auto owned = std::move(m_Children[i]);
            m_Children.erase(m_Children.begin() + i);
            // Ownership passes to the caller. Without the reset, the detached object would still
            // climb to its old parent.
            owned->transform().m_Parent.Reset();
            return owned;
        }
    }
    return nullptr;
}

void Transform::AttachChild(std::unique_ptr<GameObject> child, int index) {
    child->transform().m_Parent = WeakRef<Transform>(this);
    child->m_Scene.Reset();
    // An index out of range appends. This changes ownership and links alone; pose, notification
    // and activation are left to the caller.
    if (index < 0 || index > childCount()) m_Children.push_back(std::move(child));
    else m_Children.insert(m_Children.begin() + index, std::move(child));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    GameObject& self = gameObject();
    // Read before detaching, because these climb through the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    Scene* targetScene = nullptr;
    std::unique_ptr<GameObject> owned;
    if (Transform* old = parent()) {
        owned = old->DetachChild(self);
        targetScene = root().gameObject().scene();
        // The detached object is now its own root and lost its scene handle when it was attached,
        // so the old parent's root supplies the scene.
        if (!targetScene) targetScene = old->root().gameObject().scene();
    } else if (Scene* s = self.scene()) {
        targetScene = s;
        owned = s->RemoveRoot(self);
    }
    if (!owned) return;
    if (newParent) newParent->AttachChild(std::move(owned));
    else (targetScene ? *targetScene : World::Get().ActiveScene()).AddRoot(std::move(owned));

    if (worldPositionStays) {
        if (newParent) {
            // The fields are written directly so that the position hook doesn't run halfway;
            // OnParentChanged handles the finished pose.
            m_LocalPosition = newParent->InverseTransformPoint(worldPos);
            m_LocalRotation = (newParent->rotation().Inverse() * worldRot).Normalized();
            Vector3 ps = newParent->lossyScale();
            // A world scale of 6 under a parent scale of 2 becomes 3. An axis the parent flattens
            // to 0 can't be divided out and gets 0.
            m_LocalScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                            ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            m_LocalPosition = worldPos;
            m_LocalRotation = worldRot;
            m_LocalScale = worldScale;
        }
    }
    Touch();
    OnParentChanged(worldPositionStays);
    // Last, so that activation hooks see the final parent and pose.
    self.UpdateActiveInHierarchy(newParent ? newParent->gameObject().activeInHierarchy() : true);
}

}  // namespace engine
