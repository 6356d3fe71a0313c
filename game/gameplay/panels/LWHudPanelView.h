#pragma once
// The settings, item and pick views: HUD children like the tip panel's, which also show in a
// scene without a HUD (a test level): when nobody took the view as a child, it goes on the UI
// canvas, so it can still be seen and pressed.
#include "game/gameplay/panels/HudChildView.h"

namespace lockwyn {

class LWHudPanelView : public HudChildView {
public:
    const char* TypeName() const override { return "LWHudPanelView"; }

    void Show() override;

    static void describe(engine::TypeBuilder<LWHudPanelView>& b);
};

}  // namespace lockwyn
