#pragma once
// Sets up the canvas scaler on its object before the first frame: scaled with the screen size,
// matching width or height as the director worked it out, at the engine configuration's
// reference resolution.
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace Jova {

class JVCanvasMatch : public engine::Behaviour {
public:
    const char* TypeName() const override { return "JVCanvasMatch"; }

    static void describe(engine::TypeBuilder<JVCanvasMatch>& b);

protected:
    void Start() override;
};

}  // namespace Jova
