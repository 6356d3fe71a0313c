#pragma once
// The engine's data-settable types: the transform fields of scene and template files, and one
// call that registers every engine component, data-asset and resource type.
//
// Each engine subsystem has its own RegisterXxxTypes() beside its code; RegisterEngineTypes()
// calls them all, once. A subsystem adds one line to its list in EngineTypes.cpp.
#include "engine/math/Vector.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class Transform;
class RectTransform;

void RegisterEngineTypes();

// Rotation in files: a number is the angle about z in degrees; [x, y, z] are Euler angles.
struct RotationValue {
    Vector3 euler;
};
// Scale in files: a number scales all axes; [x, y] leaves z at 1; or [x, y, z].
struct ScaleValue {
    Vector3 scale{1, 1, 1};
};

template <>
struct JsonCodec<RotationValue> {
    static const char* Name() { return "rotation"; }
    static bool Read(const Json& j, RotationValue& v, JsonReadContext& ctx);
    static void Write(const RotationValue& v, Json& out);
};
template <>
struct JsonCodec<ScaleValue> {
    static const char* Name() { return "scale"; }
    static bool Read(const Json& j, ScaleValue& v, JsonReadContext& ctx);
    static void Write(const ScaleValue& v, Json& out);
};

// Fields of "transform": position, rotation, scale (all local).
const TypeInfo& TransformTypeInfo();
// Fields of "rectTransform": anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition,
// rotation, scale.
const TypeInfo& RectTransformTypeInfo();

}  // namespace engine
