#pragma once
// Action parameters. A parameter holds a constant, a reference to an FSM or global variable
// (read and written through the variable), or "none" when the graph leaves it unset. Object
// parameters name scene objects by path (see ObjectPath.h) and resolve them when first used.
#include <memory>
#include <string>
#include <utility>

#include "engine/fsm/ObjectPath.h"
#include "engine/fsm/Variable.h"
#include "engine/object/GameObject.h"

namespace engine::fsm {

class FsmComponent;

// The variable a parameter is bound to.
struct VarBinding {
    std::shared_ptr<FsmVariable> var;
    std::string name;
    bool global = false;
    explicit operator bool() const { return var != nullptr; }
};

template <class T>
class FsmValue {
public:
    FsmValue() = default;
    FsmValue(T value) : m_Const(std::move(value)) {}
    static FsmValue None() {
        FsmValue p;
        p.m_None = true;
        return p;
    }
    static FsmValue Variable(VarBinding b) {
        FsmValue p;
        p.m_Binding = std::move(b);
        return p;
    }

    bool IsNone() const { return m_None; }
    bool UsesVariable() const { return static_cast<bool>(m_Binding); }
    const VarBinding& binding() const { return m_Binding; }

    // The current value: the variable's, the constant, or T{} for none.
    const T& Value() const { return m_Binding ? m_Binding.var->template GetChecked<T>() : m_Const; }
    // Writes the variable (or the constant); a none parameter ignores it.
    void Set(T value) {
        if (m_None) return;
        if (m_Binding) m_Binding.var->template RefChecked<T>() = std::move(value);
        else m_Const = std::move(value);
    }

private:
    T m_Const{};
    VarBinding m_Binding;
    bool m_None = false;
};

// A parameter that receives a result: it names a variable (or is none), never a constant.
template <class T>
class FsmStore : public FsmValue<T> {
public:
    FsmStore() : FsmValue<T>(FsmValue<T>::None()) {}
    FsmStore(FsmValue<T> v) : FsmValue<T>(std::move(v)) {}
};

using FsmInt = FsmValue<int>;
using FsmFloat = FsmValue<float>;
using FsmBool = FsmValue<bool>;
using FsmString = FsmValue<std::string>;
using FsmVector3 = FsmValue<Vector3>;

// Where an object parameter came from and what it resolves against.
struct ObjectLookup {
    std::string path;           // empty: no constant path
    WeakRef<GameObject> owner;  // the FSM's object, set when the FSM is built
    std::string where;          // file and JSON path, for the warning when it doesn't resolve
    mutable WeakRef<GameObject> cached;
    mutable bool resolved = false;
    mutable bool warned = false;
    GameObject* Resolve() const;  // warns once when the path names nothing
};

// A scene object: a path, a gameObject variable, or none.
class FsmGameObject {
public:
    FsmGameObject() = default;
    static FsmGameObject None() {
        FsmGameObject p;
        p.m_None = true;
        return p;
    }
    bool IsNone() const { return m_None; }
    bool UsesVariable() const { return static_cast<bool>(m_Binding); }
    GameObject* Value() const;
    void Set(const GameObject* go);

    // Set up by the codec.
    void SetPath(ObjectLookup lookup) {
        m_Lookup = std::move(lookup);
        m_None = false;
    }
    void SetVariable(VarBinding b) {
        m_Binding = std::move(b);
        m_None = false;
    }
    void SetObject(const GameObject* go) {
        m_Lookup = {};
        m_Lookup.cached = WeakRef<GameObject>(go);
        m_Lookup.resolved = true;
        m_None = false;
    }
    const ObjectLookup& lookup() const { return m_Lookup; }
    const VarBinding& binding() const { return m_Binding; }

private:
    ObjectLookup m_Lookup;
    VarBinding m_Binding;
    bool m_None = false;
};

// "owner or object": the FSM's own object by default, or a chosen one.
class FsmOwnerDefault {
public:
    // Made while an FSM is built, it takes that FSM's object as its owner, so a parameter the
    // graph leaves out still means the owner.
    FsmOwnerDefault();
    bool IsOwner() const { return m_UseOwner; }
    // The object meant, or null when the chosen one is none, gone or not found.
    GameObject* Value() const { return m_UseOwner ? m_Owner.Get() : m_Object.Value(); }

    void SetOwner(WeakRef<GameObject> owner) { m_Owner = owner; }
    void UseOwner() { m_UseOwner = true; }
    void Choose(FsmGameObject object) {
        m_UseOwner = false;
        m_Object = std::move(object);
    }
    const FsmGameObject& chosen() const { return m_Object; }

private:
    bool m_UseOwner = true;
    WeakRef<GameObject> m_Owner;
    FsmGameObject m_Object;
};

// An object value (resource or scene reference), constant or from an object variable.
class FsmObject {
public:
    FsmObject() = default;
    static FsmObject None() {
        FsmObject p;
        p.m_None = true;
        return p;
    }
    bool IsNone() const { return m_None; }
    bool UsesVariable() const { return static_cast<bool>(m_Binding); }
    ObjectValue Value() const;
    void Set(ObjectValue v);

    void SetConstant(ObjectValue v) {
        m_Const = std::move(v);
        m_None = false;
    }
    // A scene reference resolved when first used: the object at the path, or its component.
    void SetSceneReference(ObjectLookup lookup, std::string componentType) {
        m_Lookup = std::move(lookup);
        m_Component = std::move(componentType);
        m_None = false;
    }
    void SetVariable(VarBinding b) {
        m_Binding = std::move(b);
        m_None = false;
    }
    const VarBinding& binding() const { return m_Binding; }
    const ObjectValue& constant() const { return m_Const; }
    const ObjectLookup& lookup() const { return m_Lookup; }
    const std::string& componentType() const { return m_Component; }

private:
    ObjectValue m_Const;
    ObjectLookup m_Lookup;
    std::string m_Component;
    VarBinding m_Binding;
    bool m_None = false;
};

// The name of an FSM event; empty is none.
class FsmEvent {
public:
    FsmEvent() = default;
    FsmEvent(std::string name) : m_Name(std::move(name)) {}
    FsmEvent(const char* name) : m_Name(name) {}
    bool IsNone() const { return m_Name.empty(); }
    const std::string& Name() const { return m_Name; }
    bool operator==(const FsmEvent&) const = default;

private:
    std::string m_Name;
};

// A component set in the graph: the first T on the object at a path.
template <class T>
class SceneRef {
public:
    bool IsNone() const { return m_Lookup.path.empty() && !m_Lookup.resolved; }
    T* Get() const {
        GameObject* go = m_Lookup.Resolve();
        if (!go) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) return go;
        else return go->GetComponent<T>();
    }
    void SetPath(ObjectLookup lookup) { m_Lookup = std::move(lookup); }
    const ObjectLookup& lookup() const { return m_Lookup; }

private:
    ObjectLookup m_Lookup;
};

// An FSM component set in the graph: the FSM named `fsm` (or the first FSM) on an object.
class FsmComponentRef {
public:
    bool IsNone() const { return m_Lookup.path.empty() && !m_Lookup.resolved; }
    FsmComponent* Get() const;
    void Set(ObjectLookup lookup, std::string fsmName) {
        m_Lookup = std::move(lookup);
        m_FsmName = std::move(fsmName);
    }
    const ObjectLookup& lookup() const { return m_Lookup; }
    const std::string& fsmName() const { return m_FsmName; }

private:
    ObjectLookup m_Lookup;
    std::string m_FsmName;
};

}  // namespace engine::fsm
