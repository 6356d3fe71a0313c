#pragma once
// Hides its scene object before its first frame: an object that the scene shows only later.
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

class HideSelfScript : public engine::Behaviour {
public:
    const char* TypeName() const override { return "HideSelfScript"; }
    static void describe(engine::TypeBuilder<HideSelfScript>&) {}

protected:
    void Start() override { gameObject().SetActive(false); }
};

}  // namespace lockwyn
