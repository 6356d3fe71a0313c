/*
 * Finds the keys around a moment by binary search, which needs them in ascending time, and blends
 * numeric values between them.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

const AnimationKey* AnimationCurve::KeyAt(float time) const {
    if (keys.empty()) return nullptr;
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
    return it == keys.begin() ? &keys.front() : &*(it - 1);
}

bool AnimationCurve::Sample(float time, float out[4]) const {
    if (keys.empty()) return false;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& a = next == keys.begin() ? keys.front() : *(next - 1);
    // Before the first key and from the last one on, the nearest key's value holds; nothing is
    // extrapolated.
    if (stepped || next == keys.begin() || next == keys.end()) {
        std::copy(a.value, a.value + 4, out);
        return true;
    }
    const AnimationKey& b = *next;
    float span = b.time - a.time;
    // With keys of 10 at 1 s and 20 at 3 s, time 1.5 gives f = 0.25 and the value 12.5.
    float f = span > 0 ? (time - a.time) / span : 1;
    for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return true;
}

}  // namespace engine
