/*
 * Confirms the picked-up item through two bus events.
 */
#include "game/gameplay/panels/BagItemPanelCtrl.h"

#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"

namespace lockwyn {

void BagItemPanelCtrl::onClickBtn() {
    Jova::JVEventManager* bus = Jova::JVEventManager::SP();
    // Without a bus neither event is sent, so the panel stays open and the item is not added.
    if (!bus) return;
    // Adding comes first, while the panel is still showing the item.
    bus->ExecuteEvent(LWEvent::BagAddItem);
    bus->ExecuteEvent(Jova::JVUIEvent::UIHide, {LWUIConfig::BagItemPanel});
}

}  // namespace lockwyn
