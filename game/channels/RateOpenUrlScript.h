#pragma once
// A store's rating button: its info-table row gives the URL under "Key1", and a click on the
// button of the same object opens it (http, https and market links only).
#include <map>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Button.h"
#include "game/channels/IChannelLink.h"

namespace lockwyn::JVChannel {

class RateOpenUrlScript : public engine::Behaviour, public IChannelLink {
public:
    static constexpr const char* UrlKey = "Key1";

    const char* TypeName() const override { return "RateOpenUrlScript"; }

    void ChannelLink(const std::map<std::string, std::string>& obj) override;

    engine::WeakRef<engine::Button> m_Btn;
    std::string m_URL;

    static void describe(engine::TypeBuilder<RateOpenUrlScript>& b);

protected:
    void Start() override;

private:
    void onClick();
};

}  // namespace lockwyn::JVChannel
