/*
 * Puts a view handed over by event under a host. The checks leave an already placed view alone and
 * keep the hierarchy free of cycles.
 */
#include "game/gameplay/panels/PanelHost.h"

#include "engine/object/Transform.h"
#include "framework/ui/JVUIBaseView.h"

namespace lockwyn {

void AttachPanelTo(engine::Transform& host, const Jova::JVEventArgs& args) {
    if (args.Empty()) return;
    auto* view = args.Object<Jova::JVUIBaseView>(0);
    if (!view || view->transform().parent() || host.IsChildOf(view->transform())) return;
    view->transform().SetParent(&host, false);
    view->transform().SetAsLastSibling();
}

}  // namespace lockwyn
