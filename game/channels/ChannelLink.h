#pragma once
// A placeholder in a scene for store-specific content: when it is created it hands its number
// and the object to act on (Go, or its own object) to the channel manager.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn::JVChannel {

class ChannelLink : public engine::Component {
public:
    const char* TypeName() const override { return "ChannelLink"; }

    int ID = 0;
    // The object to act on; empty: this component's own. One that was set and is gone
    // already leaves nothing to act on.
    engine::WeakRef<engine::GameObject> Go;

    static void describe(engine::TypeBuilder<ChannelLink>& b);

protected:
    void Awake() override;
};

}  // namespace lockwyn::JVChannel
