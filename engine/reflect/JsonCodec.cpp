/*
 * Holds the codec parts that need no template: wording for error messages, the reader shared by
 * the small float types, the colour reader and the shortening of C++ type names. The readers
 * report to the context and answer false on a misfit, and the colour reader hands whatever isn't a
 * string to ReadFloats.
 */
#include "engine/reflect/JsonCodec.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

const char* JsonKindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::binary: return "binary data";
        case Json::value_t::discarded: return "invalid JSON";
    }
    return "a value";
}

bool ReadFloats(const Json& j, float* out, int count, const char* const* keys, JsonReadContext& ctx, int minCount) {
    if (j.is_array()) {
        // The length is checked before anything is written, as `out` has room for `count` floats
        // and no more.
        if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > count) {
            ctx.Error("expected " + std::to_string(minCount) + (minCount == count ? "" : " to " + std::to_string(count)) +
                      " numbers, found " + std::to_string(j.size()));
            return false;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                ctx.Error("expected numbers, found " + JsonExcerpt(j));
                return false;
            }
            // A bad item further on leaves the earlier ones written, so callers pass a scratch
            // array and copy it only on true.
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // `keys` must hold `count` names. Members may come in any order, and minCount isn't
            // applied here: what is left out keeps the number the caller put into `out`.
            int k = -1;
            for (int i = 0; i < count; ++i)
                if (it.key() == keys[i]) k = i;
            if (k < 0 || !it.value().is_number()) {
                ctx.Error("unexpected member \"" + it.key() + "\" in " + JsonExcerpt(j));
                return false;
            }
            out[k] = it.value().get<float>();
        }
        return true;
    }
    ctx.Error(std::string("expected an array of numbers, found ") + JsonKindName(j));
    return false;
}

bool JsonCodec<Color>::Read(const Json& j, Color& c, JsonReadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The hash sign is optional. The messages below quote the JSON value again because `s` has
        // lost it.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        auto hex = [](char ch) -> int {
            if (ch >= '0' && ch <= '9') return ch - '0';
            if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
            if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
            return -1;
        };
        if (s.size() != 6 && s.size() != 8) {
            ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + j.get<std::string>() + "\"");
            return false;
        }
        float ch[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < s.size() / 2; ++i) {
            int hi = hex(s[2 * i]), lo = hex(s[2 * i + 1]);
            if (hi < 0 || lo < 0) {
                ctx.Error("bad hexadecimal digit in colour \"" + j.get<std::string>() + "\"");
                return false;
            }
            // Two digits make one channel: in "#FF8000" the pair 80 is 8 * 16 + 0 = 128, and 128 /
            // 255 is about 0.502. With six digits the loop runs three times and alpha stays 1.
            ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        c = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // An object without r, g or b keeps the current channel, while a missing alpha becomes 1.
    float f[4] = {c.r, c.g, c.b, 1};
    if (!ReadFloats(j, f, 4, keys, ctx, 3)) return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

std::string DemangledName(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // A name that can't be demangled is used as it is. The buffer comes from malloc, hence the
    // free below, which also accepts null.
    std::string out = status == 0 && d ? d : mangled;
    std::free(d);
    // Drops the namespaces: "engine::RotationValue" becomes "RotationValue".
    auto pos = out.rfind("::");
    return pos == std::string::npos ? out : out.substr(pos + 2);
}

}  // namespace engine
