/*
 * Binds the page widgets and adds the ad request to the base view's closing.
 */
#include "game/gameplay/panels/AnswerPanel.h"

#include "framework/core/JVEventManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void AnswerPanel::CloseView() {
    // GameLosePanelCtrl listens for this event while its view exists. The request goes out before
    // the base class closes this view.
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::ShowRectADS);
    LWHudPanelView::CloseView();
}

void AnswerPanel::describe(engine::TypeBuilder<AnswerPanel>& b) {
    b.Name("AnswerPanel");
    b.Base<LWHudPanelView>();
    b.Field("Box", &AnswerPanel::Box);
    b.Field("TipImg", &AnswerPanel::TipImg);
    b.Field("TipText", &AnswerPanel::TipText);
    b.Field("NextBtn", &AnswerPanel::NextBtn);
    b.Field("PreBtn", &AnswerPanel::PreBtn);
}

}  // namespace lockwyn
