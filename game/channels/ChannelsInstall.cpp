/*
 * Registers the channel components with the engine and with the registry that channel tables are
 * resolved against, then adds the platform classes and the table check. It has to run before
 * ChannelManager::Init and before the check, since both look class names up in that registry.
 */
#include "game/channels/ChannelsInstall.h"

#include "engine/reflect/ComponentRegistry.h"
#include "game/channels/ChannelClassRegistry.h"
#include "game/channels/ChannelLink.h"
#include "game/channels/ChannelTableCheck.h"
#include "game/channels/DefualtPlatform.h"
#include "game/channels/MoreGameBox.h"
#include "game/channels/Oppo.h"
#include "game/channels/OppoJumpLeisureSubjectScript.h"
#include "game/channels/RateOpenUrlScript.h"

namespace lockwyn::JVChannel {

void InstallChannels() {
    engine::ComponentRegistry& components = engine::ComponentRegistry::Get();
    components.Register<ChannelLink>("ChannelLink");
    components.Register<RateOpenUrlScript>("RateOpenUrlScript");
    components.Register<OppoJumpLeisureSubjectScript>("OppoJumpLeisureSubjectScript");
    components.Register<MoreGameBox>("MoreGameBox");

    // ChannelLink is left out of this registry, so an info table can't name it as a component to
    // add.
    ChannelClassRegistry& classes = ChannelClassRegistry::Get();
    classes.RegisterPlatform<DefualtPlatform>("DefualtPlatform");
    classes.RegisterPlatform<Oppo>("Oppo");
    classes.RegisterComponent<RateOpenUrlScript>("RateOpenUrlScript");
    classes.RegisterComponent<OppoJumpLeisureSubjectScript>("OppoJumpLeisureSubjectScript");
    classes.RegisterComponent<MoreGameBox>("MoreGameBox");

    RegisterChannelTableCheck(ChannelPlatformCfgPath);
}

}  // namespace lockwyn::JVChannel
