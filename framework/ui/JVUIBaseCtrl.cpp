/*
 * Forwards tag and arguments unchanged to the event bus, looked up on each call.
 */
#include "framework/ui/JVUIBaseCtrl.h"

#include "framework/core/JVEventManager.h"

namespace Jova {

void JVUIBaseCtrl::sendUIEvent(const std::string& tag, const JVEventArgs& args) {
    if (JVEventManager* bus = JVEventManager::SP()) bus->ExecuteEvent(tag, args);
}

}  // namespace Jova
