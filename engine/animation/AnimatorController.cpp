/*
 * Turns the JSON of an animator controller into clips, layers and states. FromJson reads the clips
 * first and indexes them by name, then reads the layers, whose states look up their clips in that
 * index. The readers share one JsonReadContext, and nested scopes give each error its place in the
 * document. A faulty key, event or state is usually left out and its siblings are still read, so a
 * non-null result doesn't mean that the context holds no errors.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "engine/reflect/JsonCodec.h"
#include "engine/resource/ResourceTypes.h"

namespace engine {
namespace {

// Maps a property name in the JSON to the property it animates and the slot of AnimationKey::value
// it fills.
struct PropertySpec {
    const char* name;
    AnimatedProperty property;
    int component;  // -1: the whole value
};

// The names a curve's "property" may take. A component is an index into a key's value array, so
// "color.a" fills value[3]. Two names may share a target: "rotation" and "localEulerAngles.z" give
// the same curve. Error messages list the names from this table, so a new row shows up there too.
constexpr PropertySpec kProperties[] = {
    {"localPosition", AnimatedProperty::LocalPosition, -1},
    {"localPosition.x", AnimatedProperty::LocalPosition, 0},
    {"localPosition.y", AnimatedProperty::LocalPosition, 1},
    {"localPosition.z", AnimatedProperty::LocalPosition, 2},
    {"localScale", AnimatedProperty::LocalScale, -1},
    {"localScale.x", AnimatedProperty::LocalScale, 0},
    {"localScale.y", AnimatedProperty::LocalScale, 1},
    {"localScale.z", AnimatedProperty::LocalScale, 2},
    {"localEulerAngles", AnimatedProperty::LocalEulerAngles, -1},
    {"localEulerAngles.x", AnimatedProperty::LocalEulerAngles, 0},
    {"localEulerAngles.y", AnimatedProperty::LocalEulerAngles, 1},
    {"localEulerAngles.z", AnimatedProperty::LocalEulerAngles, 2},
    {"rotation", AnimatedProperty::LocalEulerAngles, 2},  // the 2D turn: degrees about z
    {"color", AnimatedProperty::Color, -1},
    {"color.r", AnimatedProperty::Color, 0},
    {"color.g", AnimatedProperty::Color, 1},
    {"color.b", AnimatedProperty::Color, 2},
    {"color.a", AnimatedProperty::Color, 3},
    {"sprite", AnimatedProperty::Sprite, -1},
    {"active", AnimatedProperty::Active, -1},
};

// Joins the table's names with ", " for error messages; the separator is skipped while the string
// is still empty.
std::string PropertyNames() {
    std::string s;
    for (auto& p : kProperties) s += (s.empty() ? "" : ", ") + std::string(p.name);
    return s;
}

// Reports members the format doesn't know (typos would otherwise pass silently).
void CheckMembers(const Json& obj, std::initializer_list<const char*> known, JsonReadContext& ctx) {
    // Members are checked one by one, so an object with two misspelt names gets two errors. This
    // only reports; the caller goes on reading the members it knows.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) {
            JsonReadContext::Scope at(ctx, it.key());
            ctx.Error("unknown member \"" + it.key() + "\"");
        }
    }
}

// Returns false both when the member is absent and when its value can't be read. An absent member
// leaves `out` untouched and reports nothing, so defaults survive: a state without "speed" keeps
// 1. Callers that require a member use contains() to tell the two cases apart.
template <class T>
bool ReadMember(const Json& obj, const char* key, T& out, JsonReadContext& ctx) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    JsonReadContext::Scope at(ctx, key);
    return ReadJson(*it, out, ctx);
}

// Guards the readers, which look up members by key and so need an object; on false the error is
// already recorded.
bool ExpectObject(const Json& j, JsonReadContext& ctx) {
    if (j.is_object()) return true;
    ctx.Error(std::string("expected an object, found ") + JsonKindName(j));
    return false;
}

// Null means either absent, which is silent here, or not an array, which is reported. The pointer
// refers into `obj`, so it is good only while `obj` lives unchanged.
const Json* ArrayMember(const Json& obj, const char* key, JsonReadContext& ctx) {
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (!it->is_array()) {
        JsonReadContext::Scope at(ctx, key);
        ctx.Error(std::string("expected an array, found ") + JsonKindName(*it));
        return nullptr;
    }
    return &*it;
}

// Reads the value half of a key into the field that suits the curve's property. `width` is set
// only when a whole colour or vector is read; otherwise it stays at the caller's 0. On false the
// caller drops the key.
bool ReadKeyValue(const Json& v, AnimationCurve& curve, int& width, AnimationKey& key, JsonReadContext& ctx) {
    switch (curve.property) {
        case AnimatedProperty::Sprite: {
            if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) return true;  // no sprite
            if (!v.is_string()) {
                ctx.Error(std::string("expected a sprite path, found ") + JsonKindName(v));
                return false;
            }
            const std::string& path = v.get_ref<const std::string&>();
            // The sprite is loaded while the JSON is read, so a wrong path is reported at this key
            // and not first noticed during playback.
            key.sprite = LoadSprite(path);
            if (!key.sprite) {
                ctx.Error("no sprite \"" + path + "\"");
                return false;
            }
            return true;
        }
        case AnimatedProperty::Active: return ReadJson(v, key.flag, ctx);
        case AnimatedProperty::Color: {
            // A single component goes into the slot of its own index, not into slot 0: "color.g"
            // has component 1 and writes value[1].
            if (curve.component >= 0) return ReadJson(v, key.value[curve.component], ctx);
            Color c;
            if (!ReadJson(v, c, ctx)) return false;
            key.value[0] = c.r, key.value[1] = c.g, key.value[2] = c.b, key.value[3] = c.a;
            width = 4;
            return true;
        }
        default: {
            if (curve.component >= 0) return ReadJson(v, key.value[curve.component], ctx);
            // [x, y] keys only x and y, so a 2D clip leaves z (and a scale's z of 1) alone.
            if (!v.is_array() || v.size() < 2 || v.size() > 3) {
                ctx.Error("expected [x, y] or [x, y, z], found " + JsonExcerpt(v));
                return false;
            }
            // Each element gets its own scope, so a bad y in [1, "a"] is reported at index 1.
            for (std::size_t i = 0; i < v.size(); ++i) {
                JsonReadContext::Scope at(ctx, i);
                if (!ReadJson(v[i], key.value[i], ctx)) return false;
            }
            // 2 or 3 here; ReadCurve uses it to keep the keys of a curve alike and to spot x-and-y
            // curves.
            width = static_cast<int>(v.size());
            return true;
        }
    }
}

// Reads one curve and adds it to the clip if at least one key is usable. Without a known property
// the curve is given up, since the property decides how key values are read; a bad key costs only
// that key.
void ReadCurve(const Json& j, AnimationClip& clip, JsonReadContext& ctx) {
    if (!ExpectObject(j, ctx)) return;
    CheckMembers(j, {"path", "property", "interpolation", "keys"}, ctx);
    AnimationCurve curve;
    ReadMember(j, "path", curve.path, ctx);
    std::string property;
    // The contains() check keeps the "needs a property" message for a member that is really
    // absent, not one whose value couldn't be read.
    if (!ReadMember(j, "property", property, ctx)) {
        if (!j.contains("property")) ctx.Error("a curve needs a \"property\" (" + PropertyNames() + ")");
        return;
    }
    const PropertySpec* spec = nullptr;
    for (auto& p : kProperties)
        if (property == p.name) spec = &p;
    if (!spec) {
        JsonReadContext::Scope at(ctx, "property");
        ctx.Error("unknown property \"" + property + "\"; known: " + PropertyNames());
        return;
    }
    curve.property = spec->property;
    curve.component = spec->component;
    // Sprites and the active flag have no values in between, so they are stepped from the start.
    // The interpolation below can only switch stepping on: "linear" on a sprite curve is accepted
    // and changes nothing.
    curve.stepped = curve.property == AnimatedProperty::Sprite || curve.property == AnimatedProperty::Active;
    std::string interpolation;
    if (ReadMember(j, "interpolation", interpolation, ctx)) {
        if (interpolation == "constant") curve.stepped = true;
        else if (interpolation != "linear") {
            JsonReadContext::Scope at(ctx, "interpolation");
            ctx.Error("expected \"linear\" or \"constant\", found \"" + interpolation + "\"");
        }
    }
    const Json* keys = ArrayMember(j, "keys", ctx);
    if (!keys) {
        if (!j.contains("keys")) ctx.Error("a curve needs \"keys\": [[time, value], ...]");
        return;
    }
    JsonReadContext::Scope atKeys(ctx, "keys");
    // Component count of the last accepted whole-value key. It stays 0 for single-component,
    // sprite and active curves, which turns off the width check below.
    int wholeWidth = 0;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        JsonReadContext::Scope at(ctx, i);
        const Json& k = (*keys)[i];
        if (!k.is_array() || k.size() != 2) {
            ctx.Error("expected a key [time, value], found " + JsonExcerpt(k));
            continue;
        }
        AnimationKey key;
        {
            // The inner block ends this scope before the value's scope opens; otherwise errors in
            // the value would be placed under index 0 as well.
            JsonReadContext::Scope atTime(ctx, std::size_t{0});
            if (!ReadJson(k[0], key.time, ctx)) continue;
            if (key.time < 0) {
                ctx.Error("a key's time can't be negative");
                continue;
            }
        }
        JsonReadContext::Scope atValue(ctx, std::size_t{1});
        int width = 0;
        if (!ReadKeyValue(k[1], curve, width, key, ctx)) continue;
        // The first accepted key sets the width. After [1, 2], a key [1, 2, 3] has width 3 against
        // 2 and is left out, while a later [3, 4] is still taken.
        if (width && wholeWidth && width != wholeWidth && curve.property != AnimatedProperty::Color) {
            ctx.Error("every key of a curve needs the same number of components");
            continue;
        }
        if (width) wholeWidth = width;
        curve.keys.push_back(std::move(key));
    }
    // A whole-vector curve whose keys are all [x, y] is marked -2 in place of -1, so that its
    // unset z isn't taken for a keyed value. For example, "localScale" with keys [1, 1] and [2, 2]
    // ends with wholeWidth 2 and component -2.
    if (curve.component < 0 && curve.property != AnimatedProperty::Color && wholeWidth == 2 &&
        curve.property != AnimatedProperty::Sprite && curve.property != AnimatedProperty::Active)
        curve.component = -2;  // x and y only
    // Keys may be listed in any order. The stable sort keeps file order among keys of equal time,
    // so two keys at 0.5 stay as written.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    // A curve without keys is never stored; ReadClip relies on this when it calls keys.back().
    if (!curve.keys.empty()) clip.curves.push_back(std::move(curve));
}

void ReadEvent(const Json& j, AnimationClip& clip, JsonReadContext& ctx) {
    if (!ExpectObject(j, ctx)) return;
    CheckMembers(j, {"time", "function", "string"}, ctx);
    AnimationEvent e;
    if (!ReadMember(j, "time", e.time, ctx) && !j.contains("time")) ctx.Error("an event needs a \"time\"");
    // An event without a function name has nothing to send, so it is dropped.
    if (!ReadMember(j, "function", e.function, ctx) || e.function.empty()) {
        ctx.Error("an event needs the name of the message it sends (\"function\")");
        return;
    }
    ReadMember(j, "string", e.stringParameter, ctx);
    if (e.time < 0) {
        JsonReadContext::Scope at(ctx, "time");
        ctx.Error("an event's time can't be negative");
        return;
    }
    clip.events.push_back(std::move(e));
}

// Returns null for a clip that isn't an object or has no name, since states refer to clips by
// name. Other faults are reported and the clip is kept.
std::shared_ptr<AnimationClip> ReadClip(const Json& j, JsonReadContext& ctx) {
    if (!ExpectObject(j, ctx)) return nullptr;
    CheckMembers(j, {"name", "length", "curves", "events"}, ctx);
    auto clip = std::make_shared<AnimationClip>();
    if (!ReadMember(j, "name", clip->name, ctx) || clip->name.empty()) {
        ctx.Error("a clip needs a \"name\"");
        return nullptr;
    }
    if (const Json* curves = ArrayMember(j, "curves", ctx)) {
        JsonReadContext::Scope at(ctx, "curves");
        for (std::size_t i = 0; i < curves->size(); ++i) {
            JsonReadContext::Scope item(ctx, i);
            ReadCurve((*curves)[i], *clip, ctx);
        }
    }
    if (const Json* events = ArrayMember(j, "events", ctx)) {
        JsonReadContext::Scope at(ctx, "events");
        for (std::size_t i = 0; i < events->size(); ++i) {
            JsonReadContext::Scope item(ctx, i);
            ReadEvent((*events)[i], *clip, ctx);
        }
    }
    // Sorting has to come before the length check below, which takes events.back() as the latest
    // event. Events at the same time keep their file order.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // The default length is the time of the last key or event, whichever is later: keys up to 0.5
    // and an event at 0.8 give 0.8. A clip with neither has length 0.
    float last = 0;
    for (auto& c : clip->curves) last = std::max(last, c.keys.back().time);
    for (auto& e : clip->events) last = std::max(last, e.time);
    clip->length = last;
    float length = -1;
    // A stated length replaces the default only if it passes both checks. With an event at 0.8, a
    // length of 0.6 is reported and 0.8 stays, while 1.0 adds a pause at the end. Keys aren't
    // checked, so a length may cut a curve short.
    if (ReadMember(j, "length", length, ctx)) {
        JsonReadContext::Scope at(ctx, "length");
        if (length < 0) ctx.Error("a clip's length can't be negative");
        else if (!clip->events.empty() && clip->events.back().time > length)
            ctx.Error("the clip has an event after its end (" + std::to_string(clip->events.back().time) + " s)");
        else clip->length = length;
    }
    return clip;
}

// Appends the usable states to the layer in file order. `clips` must already hold all the
// controller's clips.
void ReadStates(const Json& list, AnimatorLayer& layer, const std::map<std::string, std::shared_ptr<const AnimationClip>>& clips,
                JsonReadContext& ctx) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonReadContext::Scope item(ctx, i);
        const Json& j = list[i];
        if (!ExpectObject(j, ctx)) continue;
        CheckMembers(j, {"name", "clip", "loop", "speed"}, ctx);
        AnimatorState s;
        if (!ReadMember(j, "name", s.name, ctx) || s.name.empty()) {
            ctx.Error("a state needs a \"name\"");
            continue;
        }
        // Looks only at states already added, so the first of two equal names wins. Find depends
        // on names being unique in a layer.
        if (layer.Find(s.name) >= 0) {
            JsonReadContext::Scope at(ctx, "name");
            ctx.Error("a second state named \"" + s.name + "\" in the layer");
            continue;
        }
        std::string clipName;
        // A missing, empty or unknown clip name leaves the clip null, but the state is kept, so
        // that its name can still be found.
        if (ReadMember(j, "clip", clipName, ctx) && !clipName.empty()) {
            auto it = clips.find(clipName);
            if (it == clips.end()) {
                JsonReadContext::Scope at(ctx, "clip");
                ctx.Error("no clip \"" + clipName + "\" in this controller");
            } else {
                s.clip = it->second;
            }
        }
        ReadMember(j, "loop", s.loop, ctx);
        if (ReadMember(j, "speed", s.speed, ctx) && s.speed < 0) {
            JsonReadContext::Scope at(ctx, "speed");
            ctx.Error("a state's speed can't be negative");
            // ReadMember has already stored the negative number, so the default must be put back.
            s.speed = 1;
        }
        layer.states.push_back(std::move(s));
    }
}

// `j` is either an entry of "layers" or the controller's root object, as both hold "states" and
// "defaultState" in the same form.
void ReadLayer(const Json& j, AnimatorLayer& layer, const std::map<std::string, std::shared_ptr<const AnimationClip>>& clips,
               JsonReadContext& ctx) {
    if (const Json* states = ArrayMember(j, "states", ctx)) {
        JsonReadContext::Scope at(ctx, "states");
        ReadStates(*states, layer, clips, ctx);
    }
    // States must be read before this point, as the default is an index into the list of accepted
    // states. If the first listed state was dropped, index 0 is the next one that was kept. A
    // "defaultState" that names no state leaves this choice in place.
    layer.defaultState = layer.states.empty() ? -1 : 0;
    std::string def;
    if (ReadMember(j, "defaultState", def, ctx) && !def.empty()) {
        int found = layer.Find(def);
        if (found < 0) {
            JsonReadContext::Scope at(ctx, "defaultState");
            ctx.Error("no state \"" + def + "\" in the layer");
        } else {
            layer.defaultState = found;
        }
    }
}

}  // namespace

// Linear search by exact name; returns the index into `states`, or -1.
int AnimatorLayer::Find(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& j, const std::string& name,
                                                                       JsonReadContext& ctx) {
    if (!ExpectObject(j, ctx)) return nullptr;
    CheckMembers(j, {"clips", "layers", "states", "defaultState"}, ctx);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;

    // Filled before any layer is read, because states resolve their clip names here. Clips are
    // shared, so several states can play the same one.
    std::map<std::string, std::shared_ptr<const AnimationClip>> byName;
    if (const Json* clips = ArrayMember(j, "clips", ctx)) {
        JsonReadContext::Scope at(ctx, "clips");
        for (std::size_t i = 0; i < clips->size(); ++i) {
            JsonReadContext::Scope item(ctx, i);
            auto clip = ReadClip((*clips)[i], ctx);
            if (!clip) continue;
            // The first clip of a name is kept; replacing it in the map would leave the map and
            // the controller's list in disagreement.
            if (byName.count(clip->name)) {
                ctx.Error("a second clip named \"" + clip->name + "\"");
                continue;
            }
            byName[clip->name] = clip;
            controller->clips.push_back(clip);
        }
    }

    if (j.contains("layers")) {
        // When both are given, the error is recorded and "layers" is the one that is read.
        if (j.contains("states")) ctx.Error("give either \"layers\" or \"states\", not both");
        if (const Json* layers = ArrayMember(j, "layers", ctx)) {
            JsonReadContext::Scope at(ctx, "layers");
            for (std::size_t i = 0; i < layers->size(); ++i) {
                JsonReadContext::Scope item(ctx, i);
                const Json& lj = (*layers)[i];
                if (!ExpectObject(lj, ctx)) continue;
                CheckMembers(lj, {"name", "states", "defaultState"}, ctx);
                AnimatorLayer layer;
                ReadMember(lj, "name", layer.name, ctx);
                // Unnamed layers are numbered by their place in the JSON array, counting from 0:
                // the second entry becomes "Layer 1", even if the first was skipped.
                if (layer.name.empty()) layer.name = i == 0 ? "Base Layer" : "Layer " + std::to_string(i);
                ReadLayer(lj, layer, byName, ctx);
                controller->layers.push_back(std::move(layer));
            }
        }
    } else {
        // Short form: the root object is read as the only layer. Without "states" too, the
        // controller still gets one layer, with defaultState -1.
        AnimatorLayer layer;
        layer.name = "Base Layer";
        ReadLayer(j, layer, byName, ctx);
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace engine
