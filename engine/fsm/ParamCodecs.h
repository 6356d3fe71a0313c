#pragma once
// How action parameters are written in graphs:
//   constant            3, 1.5, true, "text", [x, y, z]
//   FSM variable        {"var": "count"}
//   global variable     {"global": "LWGlobalCurStage"}
//   none                null
//   scene object        "Room/Door" (see ObjectPath.h), or {"var": ...} for a gameObject variable
//   owner or object     "owner" (the default), a path, {"object": path}, {"var": ...}; null: none
//   object value        {"resource": path, "type": T}, {"object": path, "component": C}, {"var": ...}
//   event               "OPEN" ("" or null: none)
//   FSM component       "Room/Door" (its first FSM) or {"object": "Room/Door", "fsm": "Lock"}
#include "engine/fsm/EventTarget.h"
#include "engine/fsm/ParamContext.h"
#include "engine/fsm/Params.h"
#include "engine/reflect/JsonCodec.h"

namespace engine::fsm {

// Recognises {"var": name} / {"global": name}. Answers false when `j` is no variable reference;
// otherwise sets `ok` to whether it could be bound (reported when not).
bool ReadVariableReference(const Json& j, VarType expected, VarBinding& out, JsonReadContext& ctx, bool& ok);
Json VariableReferenceJson(const VarBinding& b);
// A lookup for a constant path, against the FSM being built.
ObjectLookup MakeLookup(std::string path, const JsonReadContext& ctx);

template <class T>
struct FsmValueName;
template <> struct FsmValueName<int> { static constexpr const char* value = "FsmInt"; };
template <> struct FsmValueName<float> { static constexpr const char* value = "FsmFloat"; };
template <> struct FsmValueName<bool> { static constexpr const char* value = "FsmBool"; };
template <> struct FsmValueName<std::string> { static constexpr const char* value = "FsmString"; };
template <> struct FsmValueName<Vector3> { static constexpr const char* value = "FsmVector3"; };

}  // namespace engine::fsm

namespace engine {

template <class T>
struct JsonCodec<fsm::FsmValue<T>> {
    static const char* Name() { return fsm::FsmValueName<T>::value; }
    static bool Read(const Json& j, fsm::FsmValue<T>& out, JsonReadContext& ctx) {
        if (j.is_null()) {
            out = fsm::FsmValue<T>::None();
            return true;
        }
        fsm::VarBinding b;
        bool ok = true;
        if (fsm::ReadVariableReference(j, fsm::VarTypeOf<T>::value, b, ctx, ok)) {
            if (ok) out = fsm::FsmValue<T>::Variable(std::move(b));
            return ok;
        }
        T v{};
        if (!JsonCodec<T>::Read(j, v, ctx)) return false;
        out = fsm::FsmValue<T>(std::move(v));
        return true;
    }
    static void Write(const fsm::FsmValue<T>& v, Json& out) {
        if (v.IsNone()) out = nullptr;
        else if (v.UsesVariable()) out = fsm::VariableReferenceJson(v.binding());
        else JsonCodec<T>::Write(v.Value(), out);
    }
};

template <class T>
struct JsonCodec<fsm::FsmStore<T>> {
    static const char* Name() { return "FsmStore"; }
    static bool Read(const Json& j, fsm::FsmStore<T>& out, JsonReadContext& ctx) {
        if (j.is_null()) {
            out = fsm::FsmStore<T>();
            return true;
        }
        fsm::VarBinding b;
        bool ok = true;
        if (fsm::ReadVariableReference(j, fsm::VarTypeOf<T>::value, b, ctx, ok)) {
            if (ok) out = fsm::FsmStore<T>(fsm::FsmValue<T>::Variable(std::move(b)));
            return ok;
        }
        ctx.Error("this parameter receives a result: name a variable ({\"var\": ...} or {\"global\": ...}) or leave it null");
        return false;
    }
    static void Write(const fsm::FsmStore<T>& v, Json& out) {
        JsonCodec<fsm::FsmValue<T>>::Write(v, out);
    }
};

template <>
struct JsonCodec<fsm::FsmGameObject> {
    static const char* Name() { return "FsmGameObject"; }
    static bool Read(const Json& j, fsm::FsmGameObject& out, JsonReadContext& ctx);
    static void Write(const fsm::FsmGameObject& v, Json& out);
};

template <>
struct JsonCodec<fsm::FsmOwnerDefault> {
    static const char* Name() { return "FsmOwnerDefault"; }
    static bool Read(const Json& j, fsm::FsmOwnerDefault& out, JsonReadContext& ctx);
    static void Write(const fsm::FsmOwnerDefault& v, Json& out);
};

template <>
struct JsonCodec<fsm::FsmObject> {
    static const char* Name() { return "FsmObject"; }
    static bool Read(const Json& j, fsm::FsmObject& out, JsonReadContext& ctx);
    static void Write(const fsm::FsmObject& v, Json& out);
};

template <>
struct JsonCodec<fsm::FsmEvent> {
    static const char* Name() { return "FsmEvent"; }
    static bool Read(const Json& j, fsm::FsmEvent& out, JsonReadContext& ctx);
    static void Write(const fsm::FsmEvent& v, Json& out) {
        if (v.IsNone()) out = nullptr;
        else out = v.Name();
    }
};

template <>
struct JsonCodec<fsm::FsmComponentRef> {
    static const char* Name() { return "FsmComponentRef"; }
    static bool Read(const Json& j, fsm::FsmComponentRef& out, JsonReadContext& ctx);
    static void Write(const fsm::FsmComponentRef& v, Json& out);
};

template <>
struct JsonCodec<fsm::FsmEventTarget> {
    static const char* Name() { return "FsmEventTarget"; }
    static bool Read(const Json& j, fsm::FsmEventTarget& out, JsonReadContext& ctx);
    static void Write(const fsm::FsmEventTarget& v, Json& out);
};

template <class T>
struct JsonCodec<fsm::SceneRef<T>> {
    static const char* Name() { return "SceneRef"; }
    static bool Read(const Json& j, fsm::SceneRef<T>& out, JsonReadContext& ctx) {
        out = {};
        if (j.is_null()) return true;
        if (!j.is_string() || j.get<std::string>().empty()) {
            ctx.Error(std::string("expected an object path, found ") + JsonKindName(j));
            return false;
        }
        if (auto* pc = fsm::ParamContext::Current()) pc->NoteObjectPath(j.get<std::string>(), ctx);
        out.SetPath(fsm::MakeLookup(j.get<std::string>(), ctx));
        return true;
    }
    static void Write(const fsm::SceneRef<T>& v, Json& out) {
        if (v.lookup().path.empty()) out = nullptr;
        else out = v.lookup().path;
    }
};

}  // namespace engine
