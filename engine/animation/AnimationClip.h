#pragma once
// A clip: curves that key properties of an object or its children over time, and events that
// send a named message at a moment of the clip. Made by the controller loader; immutable.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct Sprite;
class GameObject;

enum class AnimatedProperty { LocalPosition, LocalScale, LocalEulerAngles, Color, Sprite, Active };

struct AnimationKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};  // numbers: x y z, or r g b a
    std::shared_ptr<Sprite> sprite;  // sprite keys
    bool flag = false;               // active keys
};

struct AnimationCurve {
    std::string path;  // below the animator's object: "" is the object itself, "Lid/Handle" a descendant
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    // Which part of the value the curve keys: 0..3 one of x y z (r g b a); -1 all of it;
    // -2 x and y only (vector keys written as [x, y]).
    int component = -1;
    bool stepped = false;   // hold each key until the next (sprite and active always do)
    std::vector<AnimationKey> keys;  // ascending time

    // The number(s) at `time` into out[0..3]; false for an empty curve.
    bool Sample(float time, float out[4]) const;
    // The key in force at `time` (the last one at or before it; the first before the first).
    const AnimationKey* KeyAt(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string function;         // the message sent to the animator's object
    std::string stringParameter;  // its argument (may be empty)
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // ascending time
};

}  // namespace engine
