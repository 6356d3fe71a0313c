/*
 * Defines the curves a tween can follow and a table that pairs each with its text name. Evaluate
 * turns linear progress into the eased fraction used to blend between two values.
 */
#pragma once
// Easing curves: f(0) = 0, f(1) = 1; the back and elastic ones leave 0..1 on the way.
#include <array>
#include <utility>

#include "engine/reflect/JsonCodec.h"

namespace engine {

// Apart from Linear, the curves come in families of three: In, Out and InOut. The numbers are
// implicit, so inserting a curve shifts those after it, while its name stays stable.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased fraction for t in 0..1 (t is clamped).
float Evaluate(Ease ease, float t);

template <>
struct EnumTraits<Ease> {
    // Holds 1 + 10 * 3 = 31 pairs, a size written by hand. An entry too many fails to compile; a
    // size too large leaves trailing pairs with a null name and Linear.
    static constexpr std::array<std::pair<const char*, Ease>, 31> names{{
        {"Linear", Ease::Linear},       {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},     {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},     {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},       {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo}, {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc}, {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack}, {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    }};
};

}  // namespace engine
