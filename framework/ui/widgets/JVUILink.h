#pragma once
// Connects a panel built into a scene (not loaded from its template) to its UI controller: at
// creation the controller registered under UIID adopts this object's view. Without a
// registered controller nothing is linked.
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

namespace Jova {

class JVUILink : public engine::Component {
public:
    const char* TypeName() const override { return "JVUILink"; }

    int UIID = 0;

    static void describe(engine::TypeBuilder<JVUILink>& b);

protected:
    void Awake() override;
};

}  // namespace Jova
