#pragma once
// The click listener that a tap-waiting action arms on its scene object: the one kept from an
// earlier entry, else the one on the object, else a new one. Armed, the 2D raycaster reports
// the object and taps reach the handler; disarmed, the listener stays on the object with
// RaycasetValid false and taps pass through it (unless another filter there says yes).
#include "engine/object/Object.h"
#include "framework/ui/widgets/JVEventTriggerListener.h"

namespace engine {
class GameObject;
}

namespace lockwyn {

class LWClickArm {
public:
    using Handler = Jova::JVEventTriggerListener::VoidDelegate1;

    void Arm(engine::GameObject* go, const Handler& handler);
    // Only when armed; the listener stays kept for the next Arm.
    void Disarm(const Handler& handler);
    Jova::JVEventTriggerListener* Listener() const { return m_EventListener.Get(); }

private:
    engine::WeakRef<Jova::JVEventTriggerListener> m_EventListener;
    bool m_Armed = false;
};

}  // namespace lockwyn
