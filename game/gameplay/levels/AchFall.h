#pragma once
// Gives a 2D body one push downward, the force (0, -100), before its first frame: `target`,
// or the body on the same object when that is left empty.
#include "engine/object/Behaviour.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

class AchFall : public engine::Behaviour {
public:
    const char* TypeName() const override { return "AchFall"; }
    static void describe(engine::TypeBuilder<AchFall>& b) { b.Field("target", &AchFall::target); }

    engine::WeakRef<engine::Rigidbody2D> target;

protected:
    void Start() override;
};

}  // namespace lockwyn
