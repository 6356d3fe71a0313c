/*
 * Connects the engine's types to the JSON layer: one start-up call runs the subsystems'
 * registration functions, and two tables say which transform values files may set. The tables work
 * through getters and setters, with rotation and scale wrapped in value types of their own so that
 * the codecs here can take a single number as well as three. Each table is built on its first
 * request and then kept.
 */
#include "engine/reflect/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/fsm/Register.h"
#include "engine/object/RectTransform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/resource/ResourceTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls, so a repeated call returns at once, even one made from inside a
    // registration.
    registered = true;
    // One line per subsystem. Resources first: the others' loaders and sprite fields use them.
    RegisterResourceTypes();
    RenderSystem::RegisterComponents();
    RegisterUiTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
    fsm::RegisterFsmTypes();
}

bool JsonCodec<RotationValue>::Read(const Json& j, RotationValue& v, JsonReadContext& ctx) {
    if (j.is_number()) {
        v.euler = {0, 0, j.get<float>()};
        return true;
    }
    static const char* const keys[] = {"x", "y", "z"};
    // An object may leave members out, and those stay 0: one with only y at 90 gives (0, 90, 0).
    // An array needs all three numbers.
    float f[3] = {0, 0, 0};
    if (!ReadFloats(j, f, 3, keys, ctx, 3)) return false;
    v.euler = {f[0], f[1], f[2]};
    return true;
}

void JsonCodec<RotationValue>::Write(const RotationValue& v, Json& out) {
    // A turn about z alone is written as one number, the form Read puts back into z: (0, 0, 45)
    // becomes 45.
    if (v.euler.x == 0 && v.euler.y == 0) out = v.euler.z;
    else out = Json::array({v.euler.x, v.euler.y, v.euler.z});
}

bool JsonCodec<ScaleValue>::Read(const Json& j, ScaleValue& v, JsonReadContext& ctx) {
    if (j.is_number()) {
        float s = j.get<float>();
        v.scale = {s, s, s};
        return true;
    }
    static const char* const keys[] = {"x", "y", "z"};
    // Ones are the neutral start for what the file leaves out: an object with only x at 2 gives
    // (2, 1, 1).
    float f[3] = {1, 1, 1};
    if (!ReadFloats(j, f, 3, keys, ctx, 2)) return false;
    v.scale = {f[0], f[1], f[2]};
    return true;
}

void JsonCodec<ScaleValue>::Write(const ScaleValue& v, Json& out) { out = Json::array({v.scale.x, v.scale.y, v.scale.z}); }

namespace {

// Shared by both tables. The plus sign turns each lambda into a plain function pointer, from which
// Property can deduce the value type; the wrapper types then select the codecs above instead of
// the one for Vector3.
template <class T>
void DescribeRotationAndScale(TypeBuilder<T>& b) {
    b.Property("rotation", +[](const T& t) { return RotationValue{t.localEulerAngles()}; },
               +[](T& t, const RotationValue& r) { t.SetLocalEulerAngles(r.euler); });
    b.Property("scale", +[](const T& t) { return ScaleValue{t.localScale()}; },
               +[](T& t, const ScaleValue& s) { t.SetLocalScale(s.scale); });
}

}  // namespace

const TypeInfo& TransformTypeInfo() {
    // The lambda fills a local table and the static keeps the result, so the reference handed out
    // stays valid after the call.
    static const TypeInfo info = [] {
        TypeInfo i;
        i.name = "Transform";
        TypeBuilder<Transform> b(i);
        b.Property("position", +[](const Transform& t) { return t.localPosition(); },
                   +[](Transform& t, const Vector3& p) { t.SetLocalPosition(p); });
        DescribeRotationAndScale(b);
        return i;
    }();
    return info;
}

const TypeInfo& RectTransformTypeInfo() {
    static const TypeInfo info = [] {
        TypeInfo i;
        i.name = "RectTransform";
        TypeBuilder<RectTransform> b(i);
        // Placement goes through the anchors and anchoredPosition; this table has no "position"
        // entry.
        b.Property("anchorMin", +[](const RectTransform& t) { return t.anchorMin(); },
                   +[](RectTransform& t, const Vector2& v) { t.SetAnchorMin(v); });
        b.Property("anchorMax", +[](const RectTransform& t) { return t.anchorMax(); },
                   +[](RectTransform& t, const Vector2& v) { t.SetAnchorMax(v); });
        b.Property("pivot", +[](const RectTransform& t) { return t.pivot(); },
                   +[](RectTransform& t, const Vector2& v) { t.SetPivot(v); });
        b.Property("sizeDelta", +[](const RectTransform& t) { return t.sizeDelta(); },
                   +[](RectTransform& t, const Vector2& v) { t.SetSizeDelta(v); });
        b.Property("anchoredPosition", +[](const RectTransform& t) { return t.anchoredPosition(); },
                   +[](RectTransform& t, const Vector2& v) { t.SetAnchoredPosition(v); });
        DescribeRotationAndScale(b);
        return i;
    }();
    return info;
}

}  // namespace engine
