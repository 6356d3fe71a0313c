#pragma once
// Base of the panel views that live inside the level HUD (tip, answer, ...). A first show
// hands the view to whoever hosts small panels now (the HUD, or after a loss the lose panel)
// through LWUI_GameUI_AddChild instead of the UI canvas; later shows only switch it on.
#include "framework/core/JVEventArgs.h"
#include "framework/ui/JVUIBaseView.h"

namespace engine {
class Transform;
}

namespace lockwyn {

class HudChildView : public Jova::JVUIBaseView {
public:
    const char* TypeName() const override { return "HudChildView"; }

    void Show() override;

    // The host's side of LWUI_GameUI_AddChild ([the view]): the view moves under `host`,
    // keeping its local placement, as the host's last child (drawn above everything of the
    // host and above the views added before it). An argument that is no live view is ignored.
    static void AttachTo(engine::Transform& host, const Jova::JVEventArgs& args);

    static void describe(engine::TypeBuilder<HudChildView>& b);
};

}  // namespace lockwyn
