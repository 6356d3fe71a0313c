#pragma once
// Store links bound to buttons in scenes: a button's click sends "ClickRate" with the URL as
// its argument to this component's object, e.g.
//   "onClick": [{"target": "Canvas/MoreGames", "method": "ClickRate", "argument": "market://details?id=..."}]
#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn::JVChannel {

class MoreGameBox : public engine::Component {
public:
    const char* TypeName() const override { return "MoreGameBox"; }

    // Opens `url` with the platform's URL opener (http, https and market links only).
    void ClickRate(const std::string& url);

    bool OnMessage(std::string_view message, const std::string& argument) override;

    static void describe(engine::TypeBuilder<MoreGameBox>& b) { b.Name("MoreGameBox"); }
};

}  // namespace lockwyn::JVChannel
