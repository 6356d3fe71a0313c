/*
 * Reads and writes action parameters as JSON, and resolves the object parameters at run time. The
 * Read methods sort a value into none, variable reference or constant, trying
 * ReadVariableReference before the constant forms. Object paths aren't resolved while reading:
 * MakeLookup stores the path with its owner and place in the file, and ObjectLookup::Resolve
 * searches on first use. Variables and owners come from the current ParamContext, which therefore
 * has to be in place while a graph's parameters are read.
 */
#include "engine/fsm/ParamCodecs.h"

#include "engine/core/Log.h"
#include "engine/fsm/VariableJson.h"
#include "engine/reflect/ComponentRegistry.h"

namespace engine::fsm {

// There are three outcomes: false means try another form, true with `ok` set means bound, true
// without it means reported. `ok` isn't touched on a false answer, so callers start it at true.
bool ReadVariableReference(const Json& j, VarType expected, VarBinding& out, JsonReadContext& ctx, bool& ok) {
    // One member exactly: {"var": "a", "x": 1} is no reference and goes on to the caller's
    // constant forms.
    if (!j.is_object() || j.size() != 1) return false;
    bool global = j.contains("global");
    if (!global && !j.contains("var")) return false;
    const Json& name = global ? j["global"] : j["var"];
    JsonReadContext::Scope at(ctx, global ? "global" : "var");
    if (!name.is_string() || name.get<std::string>().empty()) {
        ctx.Error("expected the name of a variable");
        ok = false;
        return true;
    }
    ParamContext* pc = ParamContext::Current();
    if (!pc) {
        ctx.Error("variables can only be named in FSM graphs");
        ok = false;
        return true;
    }
    out.var = pc->Variable(global, name.get<std::string>(), expected, ctx);
    // The name and scope are kept beside the pointer so that VariableReferenceJson can write the
    // same reference back.
    out.name = name.get<std::string>();
    out.global = global;
    ok = out.var != nullptr;
    return true;
}

Json VariableReferenceJson(const VarBinding& b) { return Json{{b.global ? "global" : "var", b.name}}; }

ObjectLookup MakeLookup(std::string path, const JsonReadContext& ctx) {
    ObjectLookup l;
    l.path = std::move(path);
    // Without a current context the lookup has no owner, and Resolve answers null for it.
    if (ParamContext* pc = ParamContext::Current()) l.owner = pc->owner();
    // Taken now for the warning in Resolve, which may come long after this read.
    l.where = Where(ctx);
    return l;
}

// A hit is remembered for good: if the object dies later, the answer is null and no new search is
// made. A miss isn't remembered, so an object that appears later is found by a later call.
GameObject* ObjectLookup::Resolve() const {
    if (resolved) return cached.GetAlive();
    if (path.empty()) return nullptr;
    GameObject* o = owner.Get();
    if (!o) return nullptr;
    GameObject* hit = ResolveObjectPath(*o, path);
    if (hit) {
        cached = WeakRef<GameObject>(hit);
        resolved = true;
        return hit;
    }
    // Misses are searched again on each call, so the flag keeps a parameter used every frame from
    // filling the log.
    if (!warned) {
        warned = true;
        Log::Warning(where + ": no object \"" + path + "\" from " + o->Path());
    }
    return nullptr;
}

// None comes before the binding, and the binding before the path. A bound variable is read on each
// call, so changes to it show at once, and an object no longer alive gives null.
GameObject* FsmGameObject::Value() const {
    if (m_None) return nullptr;
    if (m_Binding) return m_Binding.var->GetChecked<WeakRef<GameObject>>().GetAlive();
    return m_Lookup.Resolve();
}

// Writing to a parameter set to none does nothing. With a binding, the value goes into the
// variable itself, where its other users see it.
void FsmGameObject::Set(const GameObject* go) {
    if (m_None) return;
    if (m_Binding) m_Binding.var->RefChecked<WeakRef<GameObject>>() = WeakRef<GameObject>(go);
    else SetObject(go);
}

// The component is looked up anew on each call, though the object is cached by the lookup. A
// missing object, unknown type or absent component gives an empty value.
ObjectValue FsmObject::Value() const {
    if (m_None) return {};
    if (m_Binding) return m_Binding.var->GetChecked<ObjectValue>();
    if (!m_Lookup.path.empty()) {
        GameObject* go = m_Lookup.Resolve();
        if (!go) return {};
        if (m_Component.empty()) return ObjectValue::FromObject(go);
        const ComponentRegistry::Entry* e = ComponentRegistry::Get().Find(m_Component);
        Component* c = e ? e->find(*go) : nullptr;
        return c ? ObjectValue::FromObject(c) : ObjectValue{};
    }
    return m_Const;
}

void FsmObject::Set(ObjectValue v) {
    if (m_None) return;
    if (m_Binding) m_Binding.var->RefChecked<ObjectValue>() = std::move(v);
    else {
        // Value() looks at the lookup before the constant, so an old path left in place would hide
        // the new value.
        m_Lookup = {};
        m_Component.clear();
        m_Const = std::move(v);
    }
}

}  // namespace engine::fsm

namespace engine {

using namespace engine::fsm;

// `out` is reset first, so a failed read leaves a default parameter and not the former one.
bool JsonCodec<FsmGameObject>::Read(const Json& j, FsmGameObject& out, JsonReadContext& ctx) {
    out = {};
    if (j.is_null()) {
        out = FsmGameObject::None();
        return true;
    }
    VarBinding b;
    bool ok = true;
    if (ReadVariableReference(j, VarType::GameObject, b, ctx, ok)) {
        if (ok) out.SetVariable(std::move(b));
        return ok;
    }
    std::string path;
    if (j.is_string()) path = j.get<std::string>();
    else if (j.is_object() && j.size() == 1 && j.contains("object") && j["object"].is_string())
        path = j["object"].get<std::string>();
    // Catches the empty string along with every wrong shape. FsmOwnerDefault takes "" as the owner
    // before it gets here.
    if (path.empty()) {
        ctx.Error(std::string("expected an object path, {\"var\": ...} or null, found ") + JsonExcerpt(j));
        return false;
    }
    // The path is only noted and stored; the object needn't exist yet.
    if (ParamContext* pc = ParamContext::Current()) pc->NoteObjectPath(path, ctx);
    out.SetPath(MakeLookup(path, ctx));
    return true;
}

// Follows the order of Value(). An object held without a path has nothing to be written as and
// comes out null.
void JsonCodec<FsmGameObject>::Write(const FsmGameObject& v, Json& out) {
    if (v.IsNone()) out = nullptr;
    else if (v.UsesVariable()) out = VariableReferenceJson(v.binding());
    else if (!v.lookup().path.empty()) out = v.lookup().path;
    else out = nullptr;
}

// The owner forms are taken out first; the rest, null included, follows the rules of
// FsmGameObject. "" and "owner" read the same, and both are written back as "owner".
bool JsonCodec<FsmOwnerDefault>::Read(const Json& j, FsmOwnerDefault& out, JsonReadContext& ctx) {
    out = {};
    if (j.is_string() && (j.get<std::string>() == "owner" || j.get<std::string>().empty())) {
        out.UseOwner();
        return true;
    }
    FsmGameObject chosen;
    if (!JsonCodec<FsmGameObject>::Read(j, chosen, ctx)) return false;
    out.Choose(std::move(chosen));
    return true;
}

void JsonCodec<FsmOwnerDefault>::Write(const FsmOwnerDefault& v, Json& out) {
    if (v.IsOwner()) out = "owner";
    else JsonCodec<FsmGameObject>::Write(v.chosen(), out);
}

bool JsonCodec<FsmObject>::Read(const Json& j, FsmObject& out, JsonReadContext& ctx) {
    out = {};
    if (j.is_null()) {
        out = FsmObject::None();
        return true;
    }
    VarBinding b;
    bool ok = true;
    if (ReadVariableReference(j, VarType::Object, b, ctx, ok)) {
        if (ok) out.SetVariable(std::move(b));
        return ok;
    }
    // Once "object" is present the value must be a scene reference: a mistake in it is an error
    // and doesn't fall through to ReadObjectValue.
    if (j.is_object() && j.contains("object")) {
        const Json& path = j["object"];
        const Json* comp = j.contains("component") ? &j["component"] : nullptr;
        // The size test refuses stray members: {"object": "A", "type": "T"} has two members but no
        // "component", so only one is allowed and it fails.
        if (!path.is_string() || path.get<std::string>().empty() || (comp && !comp->is_string()) ||
            j.size() != (comp ? 2u : 1u)) {
            ctx.Error("a scene reference is {\"object\": \"path\"} or {\"object\": \"path\", \"component\": \"Type\"}");
            return false;
        }
        std::string type = comp ? comp->get<std::string>() : std::string();
        // The type is checked while reading, so a misspelt one is reported with its place in the
        // file. An empty type passes and means the object itself.
        if (!type.empty() && !ComponentRegistry::Get().Find(type)) {
            JsonReadContext::Scope at(ctx, "component");
            ctx.Error("unknown component type \"" + type + "\"");
            return false;
        }
        if (ParamContext* pc = ParamContext::Current()) pc->NoteObjectPath(path.get<std::string>(), ctx);
        out.SetSceneReference(MakeLookup(path.get<std::string>(), ctx), type);
        return true;
    }
    ObjectValue v;
    if (!ReadObjectValue(j, v, ctx, nullptr)) return false;
    out.SetConstant(std::move(v));
    return true;
}

void JsonCodec<FsmObject>::Write(const FsmObject& v, Json& out) {
    if (v.IsNone()) out = nullptr;
    else if (v.UsesVariable()) out = VariableReferenceJson(v.binding());
    else if (!v.lookup().path.empty()) {
        out = Json{{"object", v.lookup().path}};
        if (!v.componentType().empty()) out["component"] = v.componentType();
    } else if (v.constant().resource) out = Json{{"resource", v.constant().resourcePath}};
    else out = nullptr;
}

bool JsonCodec<FsmEvent>::Read(const Json& j, FsmEvent& out, JsonReadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_string()) {
        ctx.Error(std::string("expected the name of an event, found ") + JsonKindName(j));
        return false;
    }
    out = FsmEvent(j.get<std::string>());
    // Only a real event name is noted with the context; none has nothing to note.
    if (!out.IsNone())
        if (ParamContext* pc = ParamContext::Current()) pc->NoteEvent(out.Name(), ctx);
    return true;
}

// Null leaves the reset reference and succeeds. In the object form "fsm" may be left out but
// "object" may not: {"fsm": "Lock"} ends with an empty path and is refused below.
bool JsonCodec<FsmComponentRef>::Read(const Json& j, FsmComponentRef& out, JsonReadContext& ctx) {
    out = {};
    if (j.is_null()) return true;
    std::string path;
    std::string fsmName;
    if (j.is_string()) {
        path = j.get<std::string>();
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            JsonReadContext::Scope at(ctx, it.key());
            if (it.key() == "object" && it.value().is_string()) path = it.value().get<std::string>();
            else if (it.key() == "fsm" && it.value().is_string()) fsmName = it.value().get<std::string>();
            else {
                // Serves both an unknown member and a known one whose value isn't a string, and
                // stops at the first.
                ctx.Error("an FSM reference is {\"object\": \"path\", \"fsm\": \"name\"}");
                return false;
            }
        }
    }
    if (path.empty()) {
        ctx.Error(std::string("expected an object path or {\"object\": ..., \"fsm\": ...}, found ") + JsonExcerpt(j));
        return false;
    }
    if (ParamContext* pc = ParamContext::Current()) pc->NoteObjectPath(path, ctx);
    out.Set(MakeLookup(path, ctx), fsmName);
    return true;
}

void JsonCodec<FsmComponentRef>::Write(const FsmComponentRef& v, Json& out) {
    // Without an FSM name the short string form is enough, and Read takes it back as the same
    // reference.
    if (v.IsNone()) out = nullptr;
    else if (v.fsmName().empty()) out = v.lookup().path;
    else out = Json{{"object", v.lookup().path}, {"fsm", v.fsmName()}};
}

bool JsonCodec<FsmEventTarget>::Read(const Json& j, FsmEventTarget& out, JsonReadContext& ctx) {
    out = {};
    // Shared by the short string form and the "target" member, so both accept the same four words.
    // An unknown word leaves the kind as it was.
    auto kindOf = [&](const std::string& s) {
        if (s == "self") out.kind = EventTargetKind::Self;
        else if (s == "gameObject") out.kind = EventTargetKind::GameObject;
        else if (s == "fsm") out.kind = EventTargetKind::GameObjectFsm;
        else if (s == "broadcast") out.kind = EventTargetKind::Broadcast;
        else {
            ctx.Error("unknown event target \"" + s + "\" (expected self, gameObject, fsm or broadcast)");
            return false;
        }
        return true;
    };
    if (j.is_null()) return true;
    if (j.is_string()) return kindOf(j.get<std::string>());
    if (!j.is_object()) {
        ctx.Error(std::string("expected an event target, found ") + JsonKindName(j));
        return false;
    }
    bool ok = true;
    bool sawKind = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        JsonReadContext::Scope at(ctx, it.key());
        const std::string& k = it.key();
        if (k == "target") {
            // Set before the value is checked, so a bad "target" isn't also reported as missing.
            sawKind = true;
            if (!it.value().is_string()) {
                ctx.Error("expected self, gameObject, fsm or broadcast");
                ok = false;
            } else ok = kindOf(it.value().get<std::string>()) && ok;
        } else if (k == "gameObject") ok = JsonCodec<FsmOwnerDefault>::Read(it.value(), out.gameObject, ctx) && ok;
        else if (k == "fsmName") ok = JsonCodec<FsmString>::Read(it.value(), out.fsmName, ctx) && ok;
        else if (k == "sendToChildren") ok = JsonCodec<bool>::Read(it.value(), out.sendToChildren, ctx) && ok;
        else if (k == "excludeSelf") ok = JsonCodec<bool>::Read(it.value(), out.excludeSelf, ctx) && ok;
        else {
            ctx.Error("unknown member \"" + k + "\" of an event target (expected target, gameObject, fsmName, "
                      "sendToChildren, excludeSelf)");
            ok = false;
        }
    }
    if (!sawKind) {
        ctx.Error("an event target needs \"target\": self, gameObject, fsm or broadcast");
        ok = false;
    }
    // Has to wait until the loop is done, as "fsmName" may come after "target". A name taken from
    // a variable can change at run time, so only a constant one is tested for being empty.
    if (ok && out.kind == EventTargetKind::GameObjectFsm && !out.fsmName.UsesVariable() &&
        out.fsmName.Value().empty()) {
        ctx.Error("an \"fsm\" event target needs \"fsmName\"");
        ok = false;
    }
    return ok;
}

void JsonCodec<FsmEventTarget>::Write(const FsmEventTarget& v, Json& out) {
    // Indexed by the value of the kind, so the order must match EventTargetKind and the words must
    // match those in Read. A new kind needs an entry in both places.
    static const char* const names[] = {"self", "gameObject", "fsm", "broadcast"};
    out = Json{{"target", names[static_cast<int>(v.kind)]}};
    // The object and FSM name are written only for the kinds that use them; on a self or broadcast
    // target they are dropped.
    if (v.kind == EventTargetKind::GameObject || v.kind == EventTargetKind::GameObjectFsm) {
        Json go;
        JsonCodec<FsmOwnerDefault>::Write(v.gameObject, go);
        out["gameObject"] = go;
    }
    if (v.kind == EventTargetKind::GameObjectFsm) {
        Json n;
        JsonCodec<FsmString>::Write(v.fsmName, n);
        out["fsmName"] = n;
    }
    if (v.sendToChildren) out["sendToChildren"] = true;
    if (v.excludeSelf) out["excludeSelf"] = true;
}

}  // namespace engine
