#pragma once
// Fits its rect to the screen's safe area one frame after it starts: the rect shrinks by the
// unsafe margins on each side (in reference pixels, through the director's UI scale) and keeps
// its local position. Fitted once; later changes of the safe area are not followed.
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {
class RectTransform;
}

namespace Jova {

class JVLayoutSafeArea : public engine::Behaviour {
public:
    const char* TypeName() const override { return "JVLayoutSafeArea"; }

    // The fit itself, with the UI scale `uiScale` (reference pixels per screen pixel).
    static void Fit(engine::RectTransform& rect, float uiScale);

    static void describe(engine::TypeBuilder<JVLayoutSafeArea>& b);

protected:
    void Start() override;

private:
    engine::Routine fitNextFrame();

    engine::WeakRef<engine::RectTransform> m_RectTransform;
};

}  // namespace Jova
