#pragma once
// The OPPO store's button into its game centre's leisure page (the button of the same object).
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Button.h"

namespace lockwyn::JVChannel {

class OppoJumpLeisureSubjectScript : public engine::Behaviour {
public:
    const char* TypeName() const override { return "OppoJumpLeisureSubjectScript"; }

    engine::WeakRef<engine::Button> m_Btn;

    static void describe(engine::TypeBuilder<OppoJumpLeisureSubjectScript>& b);

protected:
    void Start() override;
};

}  // namespace lockwyn::JVChannel
