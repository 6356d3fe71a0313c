/*
 * Passes a panel's body to the framework's scale-in, skipping a null one.
 */
#include "game/gameplay/panels/PanelScaleIn.h"

#include "engine/object/Transform.h"
#include "framework/ui/JVUIScaleIn.h"

namespace lockwyn {

void PanelScaleIn(engine::Transform* body) {
    if (body) Jova::JVUIScaleIn(*body);
}

}  // namespace lockwyn
