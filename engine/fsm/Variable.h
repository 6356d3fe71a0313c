#pragma once
// Named, typed FSM variables. Each FSM has its own set; one global set is shared by all FSMs.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/fsm/ObjectValue.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"

namespace engine::fsm {

// The order matches VarValue's alternatives.
enum class VarType { Int, Float, Bool, String, Vector, Object, GameObject };

using VarValue = std::variant<int, float, bool, std::string, Vector3, ObjectValue, WeakRef<GameObject>>;

const char* VarTypeName(VarType type);  // "int", "float", ..., "gameObject"
std::string WithArticle(VarType type);  // "an int", "a float", ...
bool ParseVarType(std::string_view name, VarType& out);

template <class T>
struct VarTypeOf;
template <> struct VarTypeOf<int> { static constexpr VarType value = VarType::Int; };
template <> struct VarTypeOf<float> { static constexpr VarType value = VarType::Float; };
template <> struct VarTypeOf<bool> { static constexpr VarType value = VarType::Bool; };
template <> struct VarTypeOf<std::string> { static constexpr VarType value = VarType::String; };
template <> struct VarTypeOf<Vector3> { static constexpr VarType value = VarType::Vector; };
template <> struct VarTypeOf<ObjectValue> { static constexpr VarType value = VarType::Object; };
template <> struct VarTypeOf<WeakRef<GameObject>> { static constexpr VarType value = VarType::GameObject; };

class FsmVariable {
public:
    FsmVariable(std::string name, VarType type);

    const std::string& name() const { return m_Name; }
    VarType type() const { return static_cast<VarType>(m_Value.index()); }

    // Typed access; asking for the wrong type is a programmer error (it throws).
    template <class T>
    const T& Get() const {
        return std::get<T>(m_Value);
    }
    template <class T>
    void Set(T value) {
        std::get<T>(m_Value) = std::move(value);
    }
    // For bound parameters, whose type was checked when they were bound.
    template <class T>
    const T& GetChecked() const {
        return *std::get_if<T>(&m_Value);
    }
    template <class T>
    T& RefChecked() {
        return *std::get_if<T>(&m_Value);
    }
    // Null when the variable is of another type.
    template <class T>
    T* TryGet() {
        return std::get_if<T>(&m_Value);
    }

    int GetInt() const { return Get<int>(); }
    float GetFloat() const { return Get<float>(); }
    bool GetBool() const { return Get<bool>(); }
    const std::string& GetString() const { return Get<std::string>(); }
    Vector3 GetVector() const { return Get<Vector3>(); }
    const ObjectValue& GetObject() const { return Get<ObjectValue>(); }
    GameObject* GetGameObject() const { return Get<WeakRef<GameObject>>().Get(); }
    void SetInt(int v) { Set(v); }
    void SetFloat(float v) { Set(v); }
    void SetBool(bool v) { Set(v); }
    void SetString(std::string v) { Set(std::move(v)); }
    void SetVector(Vector3 v) { Set(v); }
    void SetObject(ObjectValue v) { Set(std::move(v)); }
    void SetGameObject(const GameObject* go) { Set(WeakRef<GameObject>(go)); }

    const VarValue& value() const { return m_Value; }
    void SetValue(VarValue v);  // keeps the type: a value of another type is a programmer error

    // Readable form for traces and graphs.
    std::string ToString() const;

private:
    std::string m_Name;
    VarValue m_Value;
};

// Variables are held by shared pointer: parameters bound to a global keep it valid even if the
// global set is rebuilt.
class VariableSet {
public:
    // Adds a variable, or answers the existing one of that name when its type matches
    // (null when the name is taken by another type).
    FsmVariable* Declare(std::string name, VarType type);
    FsmVariable* Find(std::string_view name) const;
    FsmVariable* Find(std::string_view name, VarType type) const;
    std::shared_ptr<FsmVariable> Shared(std::string_view name) const;
    const std::vector<std::shared_ptr<FsmVariable>>& all() const { return m_Vars; }
    std::size_t size() const { return m_Vars.size(); }
    void Clear() { m_Vars.clear(); }

private:
    std::vector<std::shared_ptr<FsmVariable>> m_Vars;
};

// The global variables every FSM can name. Declared by the globals asset (resource path
// "FsmGlobals", read the first time the set is asked for, so the resources' folder must be
// set by then) and by code.
class GlobalVariables {
public:
    static VariableSet& Get();
    // Loads the declarations of a globals asset ({"variables": {...}}); reports problems with
    // file and location. A missing asset is not an error: there are no globals then.
    static bool Load(const std::string& resourcePath = "FsmGlobals");
    static void EnsureLoaded();
    // Forgets every global (tests, checks); the asset is read again when next needed.
    static void Reset();
};

}  // namespace engine::fsm
