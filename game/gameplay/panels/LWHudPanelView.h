#pragma once
// Base of the in-level panel views that live under the HUD: the first show hands the view to
// the HUD (LWUI_GameUI_AddChild), later shows just switch it on. With no HUD to take it (a
// scene without one) the view goes on the UI canvas, so it can still be seen and pressed.
#include "framework/ui/JVUIBaseView.h"

namespace lockwyn {

class LWHudPanelView : public Jova::JVUIBaseView {
public:
    const char* TypeName() const override { return "LWHudPanelView"; }

    void Show() override;

    static void describe(engine::TypeBuilder<LWHudPanelView>& b);
};

}  // namespace lockwyn
