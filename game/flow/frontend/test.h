#pragma once
// A leftover helper of the scenes: GOGOGO (also as a message) loads "StageScene".
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

class test : public engine::Behaviour {
public:
    const char* TypeName() const override { return "test"; }
    static void describe(engine::TypeBuilder<test>& b) { b.Name("test"); }

    void GOGOGO();
    bool OnMessage(std::string_view message, const std::string& argument) override;
};

}  // namespace lockwyn
