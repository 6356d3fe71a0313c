/*
 * Implements typed variables, the sets that hold them, the loader table for resource types and the
 * global set. A variable stores no separate type: its type is the index of the variant's current
 * alternative, which ties the enum, the variant and the name table to one order.
 * GlobalVariables::Get loads the globals asset on first use; Load declares each variable and then
 * reads its value into it.
 */
#include "engine/fsm/Variable.h"

#include <map>
#include <stdexcept>

#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/fsm/GraphSource.h"
#include "engine/fsm/VariableJson.h"
#include "engine/reflect/JsonCodec.h"

namespace engine::fsm {
namespace {

// Indexed by VarType, so "vector" must stay at 4, and the loop bound in ParseVarType must equal
// the number of entries.
constexpr const char* kTypeNames[] = {"int", "float", "bool", "string", "vector", "object", "gameObject"};

// The alternative returned here becomes the variable's type, so the literals matter: a plain 0 for
// Float would create an int variable.
VarValue EmptyValue(VarType type) {
    switch (type) {
        case VarType::Int: return 0;
        case VarType::Float: return 0.0f;
        case VarType::Bool: return false;
        case VarType::String: return std::string();
        case VarType::Vector: return Vector3();
        case VarType::Object: return ObjectValue();
        case VarType::GameObject: return WeakRef<GameObject>();
    }
    return 0;
}

std::map<std::string, ObjectResourceTypes::Loader>& Loaders() {
    // never freed (static teardown)
    static auto& loaders = *new std::map<std::string, ObjectResourceTypes::Loader>();
    return loaders;
}

bool g_GlobalsLoaded = false;

}  // namespace

const char* VarTypeName(VarType type) { return kTypeNames[static_cast<int>(type)]; }

std::string WithArticle(VarType type) {
    bool vowel = type == VarType::Int || type == VarType::Object;
    return std::string(vowel ? "an " : "a ") + VarTypeName(type);
}

bool ParseVarType(std::string_view name, VarType& out) {
    for (int i = 0; i < 7; ++i)
        if (name == kTypeNames[i]) {
            out = static_cast<VarType>(i);
            return true;
        }
    return false;
}

void ObjectResourceTypes::Register(const std::string& typeName, Loader loader) { Loaders()[typeName] = std::move(loader); }
const ObjectResourceTypes::Loader* ObjectResourceTypes::Find(const std::string& typeName) {
    auto it = Loaders().find(typeName);
    return it == Loaders().end() ? nullptr : &it->second;
}
void ObjectResourceTypes::Clear() { Loaders().clear(); }

FsmVariable::FsmVariable(std::string name, VarType type) : m_Name(std::move(name)), m_Value(EmptyValue(type)) {}

void FsmVariable::SetValue(VarValue v) {
    // Assigning another alternative would silently change type() and break parameters already
    // bound, whose GetChecked dereferences get_if without a null test.
    if (v.index() != m_Value.index())
        throw std::logic_error("FSM variable \"" + m_Name + "\" is " + WithArticle(type()) + ", not " +
                               WithArticle(static_cast<VarType>(v.index())));
    m_Value = std::move(v);
}

std::string FsmVariable::ToString() const {
    Json j = VariableValueToJson(*this);
    // A JSON string is returned bare, since dump() would add quotes and escapes.
    return j.is_string() ? j.get<std::string>() : j.dump();
}

FsmVariable* VariableSet::Declare(std::string name, VarType type) {
    // Redeclaring keeps the current value: a second "hp" as int gives the same variable, while
    // "hp" as float gives null.
    if (FsmVariable* existing = Find(name)) return existing->type() == type ? existing : nullptr;
    m_Vars.push_back(std::make_shared<FsmVariable>(std::move(name), type));
    // The pointer survives growth of the vector, which moves only the shared pointers, but not
    // Clear() unless someone else shares the variable.
    return m_Vars.back().get();
}

FsmVariable* VariableSet::Find(std::string_view name) const {
    for (auto& v : m_Vars)
        if (v->name() == name) return v.get();
    return nullptr;
}

FsmVariable* VariableSet::Find(std::string_view name, VarType type) const {
    FsmVariable* v = Find(name);
    return v && v->type() == type ? v : nullptr;
}

std::shared_ptr<FsmVariable> VariableSet::Shared(std::string_view name) const {
    for (auto& v : m_Vars)
        if (v->name() == name) return v;
    return nullptr;
}

namespace {
VariableSet& GlobalStore() {
    static auto& globals = *new VariableSet();  // never freed (static teardown)
    return globals;
}
}  // namespace

VariableSet& GlobalVariables::Get() {
    EnsureLoaded();
    return GlobalStore();
}

bool GlobalVariables::Load(const std::string& resourcePath) {
    // Set before reading, so a missing or broken asset isn't read again on every Get() until
    // Reset().
    g_GlobalsLoaded = true;
    GraphText asset;
    std::string why;
    if (!LoadGraphText(resourcePath, asset, why)) {
        Log::Verbose("no FSM globals asset \"" + resourcePath + "\": " + why);
        return true;
    }
    JsonReadContext ctx(asset.file);
    ctx.SetQuiet(true);
    // Declared after ctx and so destroyed before it, this reports the collected errors on each
    // return path below.
    struct ReportAtEnd {
        JsonReadContext& c;
        ~ReportAtEnd() { ReportContentErrors(c); }
    } report{ctx};
    Json j = ParseJsonText(asset.text, ctx);
    if (!ctx.ok()) return false;
    if (!j.is_object()) {
        ctx.Error(std::string("expected an object with \"variables\", found ") + JsonKindName(j));
        return false;
    }
    bool ok = true;
    std::vector<VariableDef> defs;
    for (auto it = j.begin(); it != j.end(); ++it) {
        JsonReadContext::Scope at(ctx, it.key());
        // The parse stands left of && so that it runs even after an earlier failure and its
        // problems are reported too.
        if (it.key() == "variables") ok = ParseVariableDefs(it.value(), defs, ctx) && ok;
        else {
            ctx.Error("unknown member \"" + it.key() + "\" (a globals asset holds \"variables\")");
            ok = false;
        }
    }
    for (auto& def : defs) {
        JsonReadContext::Scope at(ctx, "variables");
        JsonReadContext::Scope name(ctx, def.name);
        // A global already declared by code with the same type is reused, and a value in the asset
        // then overwrites its current one.
        FsmVariable* v = GlobalStore().Declare(def.name, def.type);
        if (!v) {
            ctx.Error("global \"" + def.name + "\" already exists with another type");
            ok = false;
            continue;
        }
        // An object variable is refused only when its value has the form {"object": ...}; a
        // gameObject variable is refused for any value but null. Either way the variable stays
        // declared, though the load answers false.
        bool sceneRef = def.value.is_object() && def.value.contains("object");
        if ((def.type == VarType::GameObject && !def.value.is_null()) || (def.type == VarType::Object && sceneRef)) {
            ctx.Error("a global variable can't name a scene object; it starts empty (null)");
            ok = false;
            continue;
        }
        if (!def.value.is_null()) {
            JsonReadContext::Scope val(ctx, "value");
            ok = ReadVariableValue(*v, def.value, ctx, nullptr) && ok;
        }
    }
    return ok;
}

void GlobalVariables::EnsureLoaded() {
    // The result is ignored: after a failed load, Get() still hands out whatever was declared.
    if (!g_GlobalsLoaded) Load();
}

void GlobalVariables::Reset() {
    // This drops only the set's own references. A parameter bound earlier keeps its old variable,
    // which no longer follows the one declared by the next load.
    GlobalStore().Clear();
    g_GlobalsLoaded = false;
}

}  // namespace engine::fsm
