/*
 * Adds a tip button and ad handling to the common result panel. The rectangle ad is hidden when
 * the tip panel opens and when this view goes, and a ShowRectADS event, such as the one
 * AnswerPanel sends on closing, brings it back.
 */
#include "game/gameplay/panels/GameLosePanelCtrl.h"

#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/gameplay/panels/PanelHost.h"

namespace lockwyn {

void GameLosePanelCtrl::created() {
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) {
        bus->AddEvent(LWEvent::LWUI_GameUI_AddChild, Jova::JVEventHandler::Of<&GameLosePanelCtrl::onAddChild>(this), this);
        bus->AddEvent(LWEvent::ShowRectADS, Jova::JVEventHandler::Of<&GameLosePanelCtrl::onShowRectADS>(this), this);
    }
    // The override replaces the base method, so the shared setup has to be called explicitly.
    ResultPanelCtrl::created();
    if (auto* b = View()->TipBtn.Get()) b->onClick().AddListener([this] { onClickTip(); });
}

void GameLosePanelCtrl::destoryed() {
    // The ad is shown through a static call and not as part of this view, so it is hidden
    // explicitly.
    ResultPanel::HideRectAds();
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->RemoveAllEvent(this);
}

void GameLosePanelCtrl::onClickTip() {
    // A click that arrives while the panel is closing must not open a tip panel.
    if (closing()) return;
    ResultPanel::HideRectAds();
    sendUIEvent(Jova::JVUIEvent::UIShow, {LWUIConfig::TipPanel});
}

void GameLosePanelCtrl::onShowRectADS(std::string_view, const Jova::JVEventArgs&) {
    if (GameLosePanel* view = View()) ResultPanel::ShowRectAds(view->AdsBox.Get());
}

void GameLosePanelCtrl::onAddChild(std::string_view, const Jova::JVEventArgs& args) {
    // GameUICtrl answers the same event with its own view; both pass the arguments on to
    // AttachPanelTo.
    if (GameLosePanel* view = View()) AttachPanelTo(view->transform(), args);
}

}  // namespace lockwyn
