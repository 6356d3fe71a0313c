/*
 * Connects a new view's "OpenOther" button, if there is one, to a request for the panel in
 * m_OpenOnTop.
 */
#include "framework/ui/showcase/ShowcasePanelCtrl.h"

#include "framework/core/JVEventManager.h"
#include "framework/ui/widgets/JVButtonScale.h"

namespace Jova {

void ShowcasePanelCtrl::created() {
    JVUIBaseView* view = View();
    engine::Transform* other = view ? view->transform().Find("OpenOther") : nullptr;
    auto* button = other ? other->gameObject().GetComponent<JVButtonScale>() : nullptr;
    if (!button || !m_OpenOnTop) return;
    // Copied so that the listener does not depend on this controller's lifetime.
    const int id = m_OpenOnTop;
    button->onClick.AddListener([id] {
        if (JVEventManager* bus = JVEventManager::SP()) bus->ExecuteEvent(JVUIEvent::UIShow, {id});
    });
}

}  // namespace Jova
