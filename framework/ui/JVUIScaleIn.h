#pragma once
// The one way panels appear: the body's scale set to zero and animated to one over 0.3 seconds
// with an out-back ease (it overshoots, then settles). Panel controllers call it from showed().
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Jova {

inline constexpr float kUIScaleInSeconds = 0.3f;

// Any scale tween still running on the body is stopped first, so a panel shown twice in a row
// does not fight itself.
engine::TweenRef JVUIScaleIn(engine::Transform& body);

}  // namespace Jova
