/*
 * Keeps a view in step with its controller while reaching the canvas and the manager only through
 * bus events. Show and CloseView post requests, and OnDestroy reports an outside destruction back
 * to the controller.
 */
#include "framework/ui/JVUIBaseView.h"

#include "engine/object/GameObject.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIBaseCtrl.h"
#include "framework/ui/JVUIEvent.h"

namespace Jova {

namespace {
void post(const std::string& tag, const JVEventArgs& args) {
    if (JVEventManager* bus = JVEventManager::SP()) bus->ExecuteEvent(tag, args);
}
}  // namespace

void JVUIBaseView::Init(JVUIBaseCtrl* ctrl, const JVUIVo& vo) {
    m_ctrl = ctrl;
    m_uiID = vo.UIID;
    m_Oder = vo.Order;
}

void JVUIBaseView::Show() {
    if (transform().parent()) {
        gameObject().SetActive(true);
    } else {
        post(JVUIEvent::UIAddCanvas, {this});
    }
}

void JVUIBaseView::Hide() { gameObject().SetActive(false); }

void JVUIBaseView::CloseView() { post(JVUIEvent::UIHide, {m_uiID}); }

bool JVUIBaseView::OnMessage(std::string_view message, const std::string&) {
    if (message == "CloseView") {
        CloseView();
        return true;
    }
    return false;
}

void JVUIBaseView::OnDestroy() {
    JVUIBaseCtrl* ctrl = m_ctrl;
    // When DestoryUI began the destruction, CtrlDestroy has already nulled m_ctrl and this is
    // skipped. CompareView stops a view that the controller has since replaced from tearing down
    // its successor.
    if (ctrl && ctrl->CompareView(this)) ctrl->DestoryUI();
    m_ctrl = nullptr;
}

void JVUIBaseView::describe(engine::TypeBuilder<JVUIBaseView>& b) { b.Name("JVUIBaseView"); }

}  // namespace Jova
