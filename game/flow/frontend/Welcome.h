#pragma once
// The title screen: start, opening and sound switch. On the very first run it sends the player
// once to the opening scene "Level0", unless another scene was asked for in the same frame.
// Its buttons call ClickStart and Opening by message.
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "framework/ui/widgets/JVButtonToggle.h"

namespace lockwyn {

class Welcome : public engine::Behaviour {
public:
    const char* TypeName() const override { return "Welcome"; }
    static void describe(engine::TypeBuilder<Welcome>& b);

    void ClickStart();
    void Opening();

    bool OnMessage(std::string_view message, const std::string& argument) override;

protected:
    void Start() override;

private:
    // b true: the sound is switched off.
    void onClickSound(bool b);

    engine::WeakRef<Jova::JVButtonToggle> m_SoundToggle;
};

}  // namespace lockwyn
