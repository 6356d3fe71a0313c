/*
 * Turns C++ values into JSON and back, with the codec picked at compile time from the field's
 * type. A type's static describe() hands its members to a TypeBuilder, which stores a type-erased
 * read and write function per field; TypeOf runs that once and keeps the table. Reading a record
 * looks up the JSON members in the table and calls their functions, which lead to the fields' own
 * codecs and so on down through lists, maps and nested records. Errors and fixups gather in the
 * JsonReadContext that is passed along; fixups fill in object references after the read.
 */
#pragma once
// How each kind of field value is read from and written to JSON.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/ContentLimits.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Enable lets a specialisation cover a whole family of types, such as the integers or the enums,
// through enable_if.
template <class T, class Enable = void>
struct JsonCodec;  // specialised below; a field of a type without one doesn't compile

// Names for an enum, so JSON may write "FixWidth" as well as 1:
//   template <> struct EnumTraits<ScreenAdaptationEnum> {
//       static constexpr std::array<std::pair<const char*, ScreenAdaptationEnum>, 2> names{{...}};
//   };
template <class E>
struct EnumTraits;

// Reads one value; reports and answers false when it doesn't fit (the field keeps its value).
template <class T>
bool ReadJson(const Json& j, T& out, JsonReadContext& ctx) {
    return JsonCodec<T>::Read(j, out, ctx);
}
template <class T>
void WriteJson(const T& value, Json& out) {
    JsonCodec<T>::Write(value, out);
}
template <class T>
Json ToJson(const T& value) {
    Json j;
    JsonCodec<T>::Write(value, j);
    return j;
}

const char* JsonKindName(const Json& j);

template <>
struct JsonCodec<bool> {
    static const char* Name() { return "bool"; }
    static bool Read(const Json& j, bool& out, JsonReadContext& ctx) {
        // No conversion from numbers: 0 and 1 are refused.
        if (!j.is_boolean()) {
            ctx.Error(std::string("expected true or false, found ") + JsonKindName(j));
            return false;
        }
        out = j.get<bool>();
        return true;
    }
    static void Write(bool v, Json& out) { out = v; }
};

// bool is an integral type in C++, so it is shut out here; otherwise it would match two meanings
// of a JSON value.
template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static const char* Name() { return "int"; }
    static bool Read(const Json& j, T& out, JsonReadContext& ctx) {
        if (j.is_number_integer()) {
            if constexpr (std::is_signed_v<T>) {
                auto v = j.get<std::int64_t>();
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                    ctx.Error("integer out of range: " + JsonExcerpt(j));
                    return false;
                }
                out = static_cast<T>(v);
            } else {
                // The parser stores non-negative integers as unsigned, but a value built in code
                // from a signed int keeps the signed kind even when it is positive, hence the
                // second test.
                if (j.is_number_unsigned() || j.get<std::int64_t>() >= 0) {
                    auto v = j.get<std::uint64_t>();
                    // Compared in 64 bits before the cast, so 300 for an 8-bit field is reported
                    // instead of wrapping to 44.
                    if (v > std::numeric_limits<T>::max()) {
                        ctx.Error("integer out of range: " + JsonExcerpt(j));
                        return false;
                    }
                    out = static_cast<T>(v);
                } else {
                    ctx.Error("expected a non-negative integer, found " + JsonExcerpt(j));
                    return false;
                }
            }
            return true;
        }
        if (j.is_number_float()) {
            // Whole numbers written with a fraction or exponent ("3.0", "1e3") are accepted
            // when they fit; the range is checked before any cast (a cast out of range is
            // undefined).
            double d = j.get<double>();
            constexpr double hi = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2;
            constexpr double lo = std::is_signed_v<T> ? -hi / 2 : 0.0;
            if (d >= lo && d < (std::is_signed_v<T> ? hi / 2 : hi) && std::trunc(d) == d) {
                out = static_cast<T>(d);
                return true;
            }
        }
        // A number with a fraction ends here too: 3.5 differs from its truncated 3 and is reported
        // as "a number".
        ctx.Error(std::string("expected an integer, found ") + JsonKindName(j));
        return false;
    }
    static void Write(T v, Json& out) { out = v; }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static const char* Name() { return "float"; }
    static bool Read(const Json& j, T& out, JsonReadContext& ctx) {
        // Integers pass as well, so a file may write 1 for 1.0.
        if (!j.is_number()) {
            ctx.Error(std::string("expected a number, found ") + JsonKindName(j));
            return false;
        }
        out = j.get<T>();
        return true;
    }
    static void Write(T v, Json& out) { out = v; }
};

template <>
struct JsonCodec<std::string> {
    static const char* Name() { return "string"; }
    static bool Read(const Json& j, std::string& out, JsonReadContext& ctx) {
        if (!j.is_string()) {
            ctx.Error(std::string("expected a string, found ") + JsonKindName(j));
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
    static void Write(const std::string& v, Json& out) { out = v; }
};

template <class E>
struct JsonCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static const char* Name() { return "enum"; }
    static bool Read(const Json& j, E& out, JsonReadContext& ctx) {
        // False for an enum without EnumTraits, which then compiles without the name lookup and
        // takes numbers only.
        if constexpr (requires { EnumTraits<E>::names; }) {
            if (j.is_string()) {
                for (auto& [n, v] : EnumTraits<E>::names)
                    if (j.get<std::string>() == n) {
                        out = v;
                        return true;
                    }
                ctx.Error("unknown value " + JsonExcerpt(j));
                return false;
            }
        }
        // Read through the underlying type's codec, so its range check applies, and `out` changes
        // only after it succeeds.
        U raw{};
        if (!JsonCodec<U>::Read(j, raw, ctx)) return false;
        out = static_cast<E>(raw);
        return true;
    }
    // Written as the number even where names exist; Read takes both forms.
    static void Write(E v, Json& out) { out = static_cast<U>(v); }
};

bool ReadFloats(const Json& j, float* out, int count, const char* const* keys, JsonReadContext& ctx, int minCount);

template <>
struct JsonCodec<Vector2> {
    static const char* Name() { return "vector2"; }
    static bool Read(const Json& j, Vector2& v, JsonReadContext& ctx) {
        static const char* const keys[] = {"x", "y"};
        // Starts from the current value, so an object may set one axis: with (1, 2), an object
        // holding only y at 5 gives (1, 5). An array needs both numbers.
        float f[2] = {v.x, v.y};
        if (!ReadFloats(j, f, 2, keys, ctx, 2)) return false;
        v = {f[0], f[1]};
        return true;
    }
    static void Write(Vector2 v, Json& out) { out = Json::array({v.x, v.y}); }
};

template <>
struct JsonCodec<Vector3> {
    static const char* Name() { return "vector3"; }
    static bool Read(const Json& j, Vector3& v, JsonReadContext& ctx) {
        static const char* const keys[] = {"x", "y", "z"};
        // z starts at 0 and not at the current value: [1, 2] gives (1, 2, 0) whatever z was, and
        // so does an object without z. A missing x or y in an object keeps its value.
        float f[3] = {v.x, v.y, 0};
        if (!ReadFloats(j, f, 3, keys, ctx, 2)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static void Write(Vector3 v, Json& out) { out = Json::array({v.x, v.y, v.z}); }
};

template <>
struct JsonCodec<Rect> {
    static const char* Name() { return "rect"; }
    static bool Read(const Json& j, Rect& r, JsonReadContext& ctx) {
        static const char* const keys[] = {"x", "y", "width", "height"};
        // An array must give all four numbers; an object may change just the width and keep the
        // rest.
        float f[4] = {r.x, r.y, r.width, r.height};
        if (!ReadFloats(j, f, 4, keys, ctx, 4)) return false;
        r = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static void Write(Rect r, Json& out) { out = Json::array({r.x, r.y, r.width, r.height}); }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct JsonCodec<Color> {
    static const char* Name() { return "color"; }
    static bool Read(const Json& j, Color& c, JsonReadContext& ctx);
    static void Write(Color c, Json& out) { out = Json::array({c.r, c.g, c.b, c.a}); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static const char* Name() { return "array"; }
    // One bad item doesn't stop the read: [1, "a", 3] into a list of ints reports the string,
    // leaves {1, 3} and answers false. A value that isn't an array leaves `out` untouched.
    static bool Read(const Json& j, std::vector<T>& out, JsonReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error(std::string("expected an array, found ") + JsonKindName(j));
            return false;
        }
        bool ok = true;
        // std::vector<bool> packs its items into bits, so back() gives no bool& for the codec to
        // fill. Each item goes through a local instead.
        if constexpr (std::is_same_v<T, bool>) {
            std::vector<bool> items;
            for (std::size_t i = 0; i < j.size(); ++i) {
                JsonReadContext::Scope at(ctx, i);
                bool item{};
                if (JsonCodec<bool>::Read(j[i], item, ctx)) items.push_back(item);
                else ok = false;
            }
            out = std::move(items);
        } else {
            // Items are read in their final place (the reserve keeps them there): a reference
            // inside an item is filled in later, through its address.
            out.clear();
            out.reserve(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                JsonReadContext::Scope at(ctx, i);
                // Marks where this item's fixups begin, so that a failure can take back exactly
                // those.
                const std::size_t fixups = ctx.FixupCount();
                out.emplace_back();
                if (!JsonCodec<T>::Read(j[i], out.back(), ctx)) {
                    out.pop_back();
                    // The next item is built at the address just freed by pop_back, so a fixup
                    // left over from the failed item would write into the wrong one.
                    ctx.DropFixupsFrom(fixups);
                    ok = false;
                }
            }
        }
        return ok;
    }
    // An empty list is written as [] and not as null, because `out` becomes an array before the
    // loop.
    static void Write(const std::vector<T>& v, Json& out) {
        out = Json::array();
        for (auto& item : v) {
            Json e;
            JsonCodec<T>::Write(item, e);
            out.push_back(std::move(e));
        }
    }
};

// Maps are JSON objects; integer keys are written as their decimal text.
template <class K, class V, class M>
struct MapCodec {
    static const char* Name() { return "map"; }
    static bool Read(const Json& j, M& out, JsonReadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error(std::string("expected an object, found ") + JsonKindName(j));
            return false;
        }
        // Values are read in their final place (map nodes stay put): a reference inside a value
        // is filled in later, through its address.
        out.clear();
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            JsonReadContext::Scope at(ctx, it.key());
            K key{};
            if constexpr (std::is_same_v<K, std::string>) {
                key = it.key();
            } else {
                try {
                    std::size_t used = 0;
                    long long v = std::stoll(it.key(), &used);
                    // stoll stops at the first character that isn't a digit: for "12x" it reads 12
                    // with `used` at 2 of 3 characters. The throw joins the handler below, which
                    // also catches keys without digits and numbers too large for long long.
                    if (used != it.key().size()) throw std::invalid_argument("trailing");
                    key = static_cast<K>(v);
                } catch (const std::exception&) {
                    ctx.Error("expected an integer key, found \"" + it.key() + "\"");
                    ok = false;
                    continue;
                }
            }
            const std::size_t fixups = ctx.FixupCount();
            // Makes a default value inside the map first, so the codec can fill it at its lasting
            // address.
            auto [slot, inserted] = out.try_emplace(std::move(key));
            if (!inserted) {
                // A key written twice (1 and 01): the first stays, the second is only checked.
                V ignored{};
                if (!JsonCodec<V>::Read(it.value(), ignored, ctx)) ok = false;
                // `ignored` dies at the end of this block, so no fixup may keep its address.
                ctx.DropFixupsFrom(fixups);
                continue;
            }
            if (!JsonCodec<V>::Read(it.value(), slot->second, ctx)) {
                // Takes the half-read value out again, and its fixups with it, so the map holds
                // just the entries that were read in full.
                out.erase(slot);
                ctx.DropFixupsFrom(fixups);
                ok = false;
            }
        }
        return ok;
    }
    static void Write(const M& m, Json& out) {
        out = Json::object();
        for (auto& [k, v] : m) {
            Json e;
            JsonCodec<V>::Write(v, e);
            // The order is that of the map's iteration: sorted by key for std::map, unspecified
            // for std::unordered_map.
            if constexpr (std::is_same_v<K, std::string>) out[k] = std::move(e);
            else out[std::to_string(k)] = std::move(e);
        }
    }
};
template <class K, class V>
struct JsonCodec<std::map<K, V>> : MapCodec<K, V, std::map<K, V>> {};
template <class K, class V>
struct JsonCodec<std::unordered_map<K, V>> : MapCodec<K, V, std::unordered_map<K, V>> {};

// Described records: a JSON object whose members are the record's fields.
template <Described T>
struct JsonCodec<T> {
    // The pointer stays valid because the name lives in TypeOf's static table.
    static const char* Name() { return TypeOf<T>().name.c_str(); }
    // Walks the JSON members, not the fields, so a field the file doesn't mention keeps its value.
    // Reading goes on after a bad member: one pass reports the faults of the whole record, and the
    // good fields are set even when the answer is false.
    static bool Read(const Json& j, T& out, JsonReadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error(std::string("expected an object, found ") + JsonKindName(j));
            return false;
        }
        const TypeInfo& info = TypeOf<T>();
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* f = info.Find(it.key());
            if (!f) {
                if (!ctx.allowUnknownFields) {
                    JsonReadContext::Scope at(ctx, it.key());
                    ctx.Error("unknown field \"" + it.key() + "\" of " + info.name);
                    ok = false;
                }
                // When unknown fields are allowed, the member is skipped and `ok` stays as it was.
                continue;
            }
            JsonReadContext::Scope at(ctx, it.key());
            // Passes the address as void*; the field's function casts it back to T*, so it must
            // point to exactly the type the table was built for.
            if (!f->read(&out, it.value(), ctx)) ok = false;
        }
        return ok;
    }
    // Members come out in the order of the field table, which the insertion-ordered Json keeps.
    static void Write(const T& v, Json& out) {
        out = Json::object();
        for (auto& f : TypeOf<T>().fields) {
            Json e;
            f.write(&v, e);
            out[f.name] = std::move(e);
        }
    }
};

// References to scene objects and components: a path inside the same file ("Canvas/Panel"),
// resolved once the whole file is built. Written as null: references don't go to saves.
template <class T>
struct JsonCodec<WeakRef<T>> {
    static const char* Name() { return "object"; }
    static bool Read(const Json& j, WeakRef<T>& out, JsonReadContext& ctx) {
        // Null clears the reference at once and needs no fixup.
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        if (!j.is_string()) {
            ctx.Error(std::string("expected an object path, found ") + JsonKindName(j));
            return false;
        }
        // Refused already at read time, since the fixup below calls the resolver without a check
        // of its own.
        if (!ctx.resolver()) {
            ctx.Error("object references are not allowed here");
            return false;
        }
        std::string path = j.get<std::string>();
        // Kept as text because the fixup runs when the read has moved on, and its error must still
        // name this field.
        std::string where = ctx.Path();
        WeakRef<T>* slot = &out;  // the field outlives the load: fixups run before it returns
        ctx.AddFixup([slot, path, where](JsonReadContext& c) {
            Object* found = c.resolver()(path, {});
            // A null or an object of another kind gives a null `go`, which picks the "no object"
            // message below.
            auto* go = dynamic_cast<GameObject*>(found);
            T* target = nullptr;
            // A reference to an object takes what was found; for other types the object is
            // searched for that component. if constexpr keeps GetComponent from being compiled for
            // the object types.
            if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) target = go;
            else if (go) target = go->GetComponent<T>();
            if (!target) {
                c.ErrorAt(where, go ? "\"" + path + "\" has no component of the field's type"
                                    : "no object \"" + path + "\" in this file");
                return;
            }
            *slot = WeakRef<T>(target);
        });
        return true;
    }
    static void Write(const WeakRef<T>&, Json& out) { out = nullptr; }
};

// --- the builder ---

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_Info(info) {}

    TypeBuilder& Name(std::string name) {
        m_Info.name = std::move(name);
        return *this;
    }

    // C is separate from T because a pointer to an inherited member has the base class in its
    // type: &T::x is an F C::* when x is declared in C.
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, F C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = JsonCodec<F>::Name();
        // Captures just the member pointer. The codec writes straight into the object's field, so
        // the field's address can serve a later fixup.
        f.read = [member](void* obj, const Json& j, JsonReadContext& ctx) {
            return JsonCodec<F>::Read(j, static_cast<T*>(obj)->*member, ctx);
        };
        f.write = [member](const void* obj, Json& out) { JsonCodec<F>::Write(static_cast<const T*>(obj)->*member, out); };
        Replace(std::move(f));
        return *this;
    }

    // A field read and written through functions (for values behind setters).
    template <class F>
    TypeBuilder& Property(std::string name, F (*get)(const T&), void (*set)(T&, const F&)) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = JsonCodec<F>::Name();
        f.read = [get, set](void* obj, const Json& j, JsonReadContext& ctx) {
            T& self = *static_cast<T*>(obj);
            // Starts from the getter's value so that a partial JSON object keeps the rest, and
            // calls the setter only after a good read. With a position of (1, 2, 3), an object
            // holding x at 9 and z at 3 calls it once with (9, 2, 3).
            F value = get(self);
            if (!JsonCodec<F>::Read(j, value, ctx)) return false;
            set(self, value);
            return true;
        };
        f.write = [get](const void* obj, Json& out) { JsonCodec<F>::Write(get(*static_cast<const T*>(obj)), out); };
        Replace(std::move(f));
        return *this;
    }

    // Takes every field of a described base class.
    template <Described B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Base() {
        for (const FieldInfo& bf : TypeOf<B>().fields) {
            // Copies name and type name from the base's table; just the two functions are wrapped.
            FieldInfo f = bf;
            auto read = bf.read;
            auto write = bf.write;
            f.read = [read](void* obj, const Json& j, JsonReadContext& ctx) {
                // The void* has to become T* before B*: with several base classes B may not sit at
                // the start of T, and only the cast from T* adjusts the address.
                return read(static_cast<B*>(static_cast<T*>(obj)), j, ctx);
            };
            f.write = [write](const void* obj, Json& out) {
                write(static_cast<const B*>(static_cast<const T*>(obj)), out);
            };
            Replace(std::move(f));
        }
        return *this;
    }

private:
    // Keeps field names unique. A later description wins but stays at the earlier position, so
    // calling Base() first and then Field() with the same name overrides the base's entry without
    // changing the written order.
    void Replace(FieldInfo f) {
        for (auto& existing : m_Info.fields)
            if (existing.name == f.name) {
                existing = std::move(f);
                return;
            }
        m_Info.fields.push_back(std::move(f));
    }
    TypeInfo& m_Info;
};

std::string DemangledName(const char* mangled);

// Describes T on the first call and keeps the table in a static, so the references and pointers
// taken from it stay valid.
template <Described T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo i;
        i.name = DemangledName(typeid(T).name());
        TypeBuilder<T> b(i);
        // Field() asks for the codec's type name while this static is still being set up. Lists
        // and maps answer with a fixed word, so a record may hold a list of its own type without
        // entering TypeOf<T> again.
        T::describe(b);
        return i;
    }();
    return info;
}

// Reads a described record from a JSON object (unknown members reported unless allowed).
template <Described T>
bool ReadRecord(const Json& j, T& out, JsonReadContext& ctx) {
    return JsonCodec<T>::Read(j, out, ctx);
}

}  // namespace engine
