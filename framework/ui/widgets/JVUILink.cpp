/*
 * Hands this object to its controller in Awake; the lookup is made once, so the controller must be
 * registered before.
 */
#include "framework/ui/widgets/JVUILink.h"

#include "framework/ui/JVUIMananger.h"

namespace Jova {

void JVUILink::Awake() {
    if (JVUIBaseCtrl* ctrl = JVUIMananger::SP().GetUICtrl(UIID)) ctrl->Link(&gameObject());
}

void JVUILink::describe(engine::TypeBuilder<JVUILink>& b) {
    b.Name("JVUILink");
    b.Field("UIID", &JVUILink::UIID);
}

}  // namespace Jova
