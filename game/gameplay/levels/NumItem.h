#pragma once
// One key of a keypad made by Orn2DGrid: its digit, shown on its text mesh and given to its
// scene object as its name, so the key's FSM can read the digit from its own name.
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/TextMesh.h"

namespace lockwyn {

class NumItem : public engine::Behaviour {
public:
    const char* TypeName() const override { return "NumItem"; }
    static void describe(engine::TypeBuilder<NumItem>& b);

    int numValue = 0;
    engine::WeakRef<engine::TextMesh> Text;

    void Init(int num);
};

}  // namespace lockwyn
