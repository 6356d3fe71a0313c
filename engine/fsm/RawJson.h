#pragma once
// A JSON value kept as written, with where it came from, for fields read later (an FSM's
// inline graph is built when the FSM starts, after its scene exists).
#include <string>

#include "engine/reflect/JsonCodec.h"

namespace engine::fsm {

struct RawJson {
    Json value;
    std::string file;
    std::string path;  // JSON path of the value in its file
    bool empty() const { return value.is_null(); }
};

// A string field with where it was written, so problems with it name that place.
struct LocatedString {
    std::string value;
    std::string file;
    std::string path;
};

}  // namespace engine::fsm

namespace engine {

template <>
struct JsonCodec<fsm::RawJson> {
    static const char* Name() { return "json"; }
    static bool Read(const Json& j, fsm::RawJson& out, JsonReadContext& ctx) {
        out.value = j;
        out.file = ctx.file();
        out.path = ctx.Path();
        return true;
    }
    static void Write(const fsm::RawJson& v, Json& out) { out = v.value; }
};

template <>
struct JsonCodec<fsm::LocatedString> {
    static const char* Name() { return "string"; }
    static bool Read(const Json& j, fsm::LocatedString& out, JsonReadContext& ctx) {
        if (!JsonCodec<std::string>::Read(j, out.value, ctx)) return false;
        out.file = ctx.file();
        out.path = ctx.Path();
        return true;
    }
    static void Write(const fsm::LocatedString& v, Json& out) { out = v.value; }
};

}  // namespace engine
