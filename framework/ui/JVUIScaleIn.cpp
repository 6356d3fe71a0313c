/*
 * Pops a body in from zero scale, killing its old tween first so that cannot overwrite the new
 * start.
 */
#include "framework/ui/JVUIScaleIn.h"

#include "engine/object/Transform.h"

namespace Jova {

engine::TweenRef JVUIScaleIn(engine::Transform& body) {
    engine::Tween::Kill(body);
    body.SetLocalScale({0, 0, 0});
    engine::TweenRef tween = engine::Tween::Scale(body, 1.0f, kUIScaleInSeconds);
    tween.SetEase(engine::Ease::OutBack);
    return tween;
}

}  // namespace Jova
