/*
 * On waking, hands the placeholder's number and its target object to the channel manager, or does
 * nothing when the target is gone.
 */
#include "game/channels/ChannelLink.h"

#include "game/channels/ChannelManager.h"

namespace lockwyn::JVChannel {

void ChannelLink::Awake() {
    engine::GameObject* target = Go.WasSet() ? Go.GetAlive() : &gameObject();
    if (target) ChannelManager::SP().OnChannelLink(ID, *target);
}

void ChannelLink::describe(engine::TypeBuilder<ChannelLink>& b) {
    b.Name("ChannelLink");
    b.Field("ID", &ChannelLink::ID);
    b.Field("Go", &ChannelLink::Go);
}

}  // namespace lockwyn::JVChannel
