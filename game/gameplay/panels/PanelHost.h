#pragma once
// The host's side of LWUI_GameUI_AddChild ([the view]), shared by the two hosts of the small
// panels: the HUD, and after a loss the lose panel. The view moves under the host, keeping its
// local placement, as the host's last child, so it draws above everything of the host and
// above the views added before it. Only a view without a parent is taken: for a moment at a
// level's end both hosts listen, and the lose panel (the newer listener, asked first) keeps
// what it took. An argument that is no live view, or the host itself or one of its ancestors,
// is ignored.
#include "framework/core/JVEventArgs.h"

namespace engine {
class Transform;
}

namespace lockwyn {

void AttachPanelTo(engine::Transform& host, const Jova::JVEventArgs& args);

}  // namespace lockwyn
