/*
 * Turns a "ClickRate" message into a ChannelUrl::Open call.
 */
#include "game/channels/MoreGameBox.h"

#include "game/channels/ChannelUrl.h"

namespace lockwyn::JVChannel {

void MoreGameBox::ClickRate(const std::string& url) { ChannelUrl::Open(url, "MoreGameBox on " + gameObject().Path()); }

bool MoreGameBox::OnMessage(std::string_view message, const std::string& argument) {
    if (message != "ClickRate") return false;
    ClickRate(argument);
    // The message counts as handled even when the link was refused.
    return true;
}

}  // namespace lockwyn::JVChannel
