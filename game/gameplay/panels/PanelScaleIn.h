#pragma once
// How every game panel appears: its body grows from nothing to full size over 0.3 seconds with
// an out-back ease (it overshoots, then settles). Panel controllers call it from showed().
// A body that the panel's template leaves unset is skipped, so a faulty template shows the
// panel at full size instead of failing.
#include "engine/object/Object.h"

namespace engine {
class Transform;
}

namespace lockwyn {

void PanelScaleIn(engine::Transform* body);

template <class T>
void PanelScaleIn(const engine::WeakRef<T>& body) {
    PanelScaleIn(static_cast<engine::Transform*>(body.Get()));
}

}  // namespace lockwyn
