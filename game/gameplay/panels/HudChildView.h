#pragma once
// Base of the panel views that live inside the level HUD (tip, answer, settings, item, pick).
// A first show hands the view to whoever hosts small panels now (the HUD, or after a loss the
// lose panel) through LWUI_GameUI_AddChild instead of the UI canvas; later shows only switch it
// on. The hosts' side is AttachPanelTo (PanelHost.h).
#include "framework/ui/JVUIBaseView.h"

namespace lockwyn {

class HudChildView : public Jova::JVUIBaseView {
public:
    const char* TypeName() const override { return "HudChildView"; }

    void Show() override;

    static void describe(engine::TypeBuilder<HudChildView>& b);
};

}  // namespace lockwyn
