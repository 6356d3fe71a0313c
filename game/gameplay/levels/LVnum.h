#pragma once
// Shows the current level's number (its Order + 1) before the first frame; without a current
// level the text is left as the scene wrote it.
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Text.h"

namespace lockwyn {

class LVnum : public engine::Behaviour {
public:
    const char* TypeName() const override { return "LVnum"; }
    static void describe(engine::TypeBuilder<LVnum>& b) { b.Field("text", &LVnum::text); }

    engine::WeakRef<engine::Text> text;

protected:
    void Start() override;
};

}  // namespace lockwyn
