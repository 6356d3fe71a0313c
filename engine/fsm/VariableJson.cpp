/*
 * Turns JSON into typed FSM variables and writes their values back out as JSON. ParseVariableDefs
 * checks each declared value by reading it into a throwaway variable through ReadVariableValue,
 * with no owner, so scene paths are only checked for form at that point. Reading with an owner
 * resolves those paths to real objects. Object values take a further step through ReadObjectValue.
 * Problems are reported through the context, which tracks the JSON path, and the bool result tells
 * the caller that something was reported.
 */
#include "engine/fsm/VariableJson.h"

#include "engine/fsm/ObjectPath.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/JsonCodec.h"

namespace engine::fsm {

// Appends to out without clearing it. A bad declaration is reported and left out while the loop
// goes on, so one pass reports the problems of all variables. A false result can therefore come
// with usable definitions in out.
bool ParseVariableDefs(const Json& j, std::vector<VariableDef>& out, JsonReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected an object of variables, found ") + JsonKindName(j));
        return false;
    }
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Must exist before ctx.Path() is read below: the scope adds the variable's key to the
        // path, so the location and the errors point at this declaration.
        JsonReadContext::Scope at(ctx, it.key());
        VariableDef def;
        def.name = it.key();
        def.location = ctx.Path();
        const Json* typeJson = nullptr;
        // The short form, "label": "string", gives the type itself; def.value then stays null,
        // which stands for the type's empty value.
        if (it.value().is_string()) {
            typeJson = &it.value();
        } else if (it.value().is_object()) {
            for (auto m = it.value().begin(); m != it.value().end(); ++m) {
                if (m.key() == "type") typeJson = &m.value();
                else if (m.key() == "value") def.value = m.value();
                else {
                    // Unlike the other errors, this one doesn't drop the variable. The result
                    // becomes false, but the remaining members are still read and checked, and the
                    // definition can still be added.
                    JsonReadContext::Scope inner(ctx, m.key());
                    ctx.Error("unknown member \"" + m.key() + "\" of a variable (expected type and value)");
                    ok = false;
                }
            }
        } else {
            ctx.Error(std::string("expected {\"type\": ..., \"value\": ...}, found ") + JsonKindName(it.value()));
            ok = false;
            continue;
        }
        if (def.name.empty()) {
            ctx.Error("a variable needs a name");
            ok = false;
            continue;
        }
        // The order of the tests matters: the text is only fetched once typeJson is known to exist
        // and to be a string. On success ParseVarType has filled def.type, which the probe below
        // relies on.
        if (!typeJson || !typeJson->is_string() || !ParseVarType(typeJson->get<std::string>(), def.type)) {
            ctx.Error("variable \"" + def.name +
                      "\" needs a type: int, float, bool, string, vector, object or gameObject");
            ok = false;
            continue;
        }
        bool dup = false;
        // out may hold definitions from before this call, so a clash with those counts too. If out
        // already has "count" and j declares "count", the first one stays and the new one is
        // reported and dropped.
        for (auto& d : out) dup = dup || d.name == def.name;
        if (dup) {
            ctx.Error("variable \"" + def.name + "\" is declared twice");
            ok = false;
            continue;
        }
        // The value's form is checked now, so a bad value is reported once, at load.
        FsmVariable probe(def.name, def.type);
        // Null is skipped here because it is valid for every type, while the readers for numbers
        // or strings would be asked for a value of their own kind.
        if (!def.value.is_null()) {
            JsonReadContext::Scope v(ctx, "value");
            // Without an owner, "Room/Door" passes for a gameObject as any string does. Resources
            // need no scene, so those are really loaded here and a wrong path fails at once.
            if (!ReadVariableValue(probe, def.value, ctx, nullptr)) {
                ok = false;
                continue;
            }
        }
        // Moved only now, since the probe and the error messages above still read def's name and
        // value.
        out.push_back(std::move(def));
    }
    return ok;
}

// Each false return leaves out empty, so a caller never sees a half-read value. An empty out with
// a true result is also possible: for null, and for a well-formed scene object when there is no
// owner.
bool ReadObjectValue(const Json& j, ObjectValue& out, JsonReadContext& ctx, const GameObject* owner) {
    out = {};
    if (j.is_null()) return true;
    if (!j.is_object()) {
        ctx.Error(std::string("expected null, {\"resource\": ..., \"type\": ...} or {\"object\": ...}, found ") +
                  JsonKindName(j));
        return false;
    }
    if (j.contains("resource")) {
        const Json& path = j["resource"];
        const Json* type = j.contains("type") ? &j["type"] : nullptr;
        // With both members present, a size of 2 proves there is nothing else. {"resource",
        // "type", "object"} has size 3 and is refused here, so a value can't name a resource and a
        // scene object at once.
        if (!path.is_string() || !type || !type->is_string() || j.size() != 2) {
            ctx.Error("a resource value is {\"resource\": \"path\", \"type\": \"Type\"}");
            return false;
        }
        const auto* loader = ObjectResourceTypes::Find(type->get<std::string>());
        if (!loader) {
            ctx.Error("unknown resource type \"" + type->get<std::string>() + "\"");
            return false;
        }
        // The loader is picked by the type name and called with the path. An empty result means
        // nothing of that type was found there, and counts as an error rather than as an empty
        // value.
        out = (*loader)(path.get<std::string>());
        if (out.IsEmpty()) {
            ctx.Error("no " + type->get<std::string>() + " at \"" + path.get<std::string>() + "\"");
            return false;
        }
        return true;
    }
    if (j.contains("object")) {
        const Json& path = j["object"];
        const Json* comp = j.contains("component") ? &j["component"] : nullptr;
        // The expected size depends on whether a component was given. {"object": "Room/Door",
        // "componnet": "Light"} has size 2 but no component member, so 1 is expected and the
        // misspelt key is refused instead of being ignored.
        if (!path.is_string() || (comp && !comp->is_string()) || j.size() != (comp ? 2u : 1u)) {
            ctx.Error("an object value is {\"object\": \"path\"} or {\"object\": \"path\", \"component\": \"Type\"}");
            return false;
        }
        const ComponentRegistry::Entry* entry = nullptr;
        if (comp) {
            // Looked up before the owner test below, so an unknown component type is reported even
            // when there is no scene to search.
            entry = ComponentRegistry::Get().Find(comp->get<std::string>());
            if (!entry) {
                ctx.Error("unknown component type \"" + comp->get<std::string>() + "\"");
                return false;
            }
        }
        if (!owner) return true;  // a check without a scene: the form is all we can see
        // The path is resolved relative to the owner, so the same text can lead to different
        // objects for different owners.
        GameObject* go = ResolveObjectPath(*owner, path.get<std::string>());
        if (!go) {
            ctx.Error("no object \"" + path.get<std::string>() + "\" from " + owner->Path());
            return false;
        }
        if (entry) {
            // The type can be registered and still be missing on this object, which is a separate
            // error from the unknown type above.
            Component* c = entry->find(*go);
            if (!c) {
                ctx.Error("\"" + path.get<std::string>() + "\" has no " + comp->get<std::string>());
                return false;
            }
            out = ObjectValue::FromObject(c);
        } else {
            out = ObjectValue::FromObject(go);
        }
        return true;
    }
    ctx.Error("expected {\"resource\": ..., \"type\": ...} or {\"object\": ...}");
    return false;
}

// Every case reads into a local first and sets the variable only on success, so a failed read
// leaves the old value in place. The declared type alone picks the reader; the JSON never changes
// a variable's type.
bool ReadVariableValue(FsmVariable& var, const Json& j, JsonReadContext& ctx, const GameObject* owner) {
    switch (var.type()) {
        case VarType::Int: {
            int v = 0;
            if (!ReadJson(j, v, ctx)) return false;
            var.Set(v);
            return true;
        }
        case VarType::Float: {
            float v = 0;
            if (!ReadJson(j, v, ctx)) return false;
            var.Set(v);
            return true;
        }
        case VarType::Bool: {
            bool v = false;
            if (!ReadJson(j, v, ctx)) return false;
            var.Set(v);
            return true;
        }
        case VarType::String: {
            std::string v;
            if (!ReadJson(j, v, ctx)) return false;
            var.Set(std::move(v));
            return true;
        }
        case VarType::Vector: {
            Vector3 v;
            if (!ReadJson(j, v, ctx)) return false;
            var.Set(v);
            return true;
        }
        case VarType::Object: {
            ObjectValue v;
            // Without an owner a well-formed scene object reads as an empty value, and the Set
            // below then stores that, replacing what the variable held.
            if (!ReadObjectValue(j, v, ctx, owner)) return false;
            var.Set(std::move(v));
            return true;
        }
        case VarType::GameObject: {
            if (j.is_null()) {
                // Null clears the reference on purpose, with or without an owner.
                var.Set(WeakRef<GameObject>());
                return true;
            }
            if (!j.is_string()) {
                ctx.Error(std::string("expected an object path or null, found ") + JsonKindName(j));
                return false;
            }
            // Here, unlike in the Object case, the variable is left untouched: the path has the
            // right form, but there is no object to store.
            if (!owner) return true;
            GameObject* go = ResolveObjectPath(*owner, j.get<std::string>());
            if (!go) {
                ctx.Error("no object \"" + j.get<std::string>() + "\" from " + owner->Path());
                return false;
            }
            var.Set(WeakRef<GameObject>(go));
            return true;
        }
    }
    // Reached only if type() matches none of the cases, as each of them returns. Leaving out a
    // default lets compilers warn when a new VarType isn't handled here.
    return false;
}

Json VariableValueToJson(const FsmVariable& var) {
    switch (var.type()) {
        case VarType::Int: return var.GetInt();
        case VarType::Float: return var.GetFloat();
        case VarType::Bool: return var.GetBool();
        case VarType::String: return var.GetString();
        case VarType::Vector: return ToJson(var.GetVector());
        case VarType::Object: {
            const ObjectValue& o = var.GetObject();
            // The resource is tested first, so it wins over an object reference; with neither, the
            // result is null.
            if (o.resource) return Json{{"resource", o.resourcePath}};
            if (Object* obj = o.object.Get()) return Json{{"object", obj->name()}};
            return nullptr;
        }
        case VarType::GameObject: {
            GameObject* go = var.GetGameObject();
            // Null stands for no object, and ReadVariableValue turns it back into an empty
            // reference.
            return go ? Json(go->Path()) : Json(nullptr);
        }
    }
    return nullptr;
}

}  // namespace engine::fsm
