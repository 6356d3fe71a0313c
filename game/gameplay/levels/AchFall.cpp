#include "game/gameplay/levels/AchFall.h"

namespace lockwyn {

void AchFall::Start() {
    // A target set in the scene wins; with neither body present nothing is pushed.
    if (!target) target = engine::WeakRef<engine::Rigidbody2D>(gameObject().GetComponent<engine::Rigidbody2D>());
    if (engine::Rigidbody2D* body = target.Get()) body->AddForce({0, -100}, engine::ForceMode2D::Force);
}

}  // namespace lockwyn
