/*
 * Puts an event in front of the inherited close, so listeners hear of it before the panel closes.
 * The event goes out on each close, whoever hosts the panel; it is up to the listeners to act on
 * it.
 */
#include "game/gameplay/panels/TipPanel.h"

#include "framework/core/JVEventManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void TipPanel::CloseView() {
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::ShowRectADS);
    LWHudPanelView::CloseView();
}

void TipPanel::describe(engine::TypeBuilder<TipPanel>& b) {
    b.Name("TipPanel");
    b.Base<LWHudPanelView>();
    b.Field("box", &TipPanel::box);
    b.Field("tipBox", &TipPanel::tipBox);
    b.Field("tipTxt", &TipPanel::tipTxt);
    b.Field("getTipBtn", &TipPanel::getTipBtn);
    b.Field("getAnswerBtn", &TipPanel::getAnswerBtn);
    b.Field("showAnswerBtn", &TipPanel::showAnswerBtn);
}

}  // namespace lockwyn
