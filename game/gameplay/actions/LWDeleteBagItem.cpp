/*
 * Asks for a bag removal by one bus event and finishes in the same call, with or without a bus.
 */
#include "game/gameplay/actions/LWDeleteBagItem.h"

#include "framework/core/JVEventManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void LWDeleteBagItem::describe(engine::TypeBuilder<LWDeleteBagItem>& b) {
    b.Field("itemID", &LWDeleteBagItem::itemID).Field("deleteAll", &LWDeleteBagItem::deleteAll);
}

void LWDeleteBagItem::OnEnter() {
    // For item 5 with deleteAll false the arguments are {5, false}.
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP())
        bus->ExecuteEvent(LWEvent::DeleteItem, {itemID.Value(), deleteAll.Value()});
    Finish();
}

}  // namespace lockwyn
