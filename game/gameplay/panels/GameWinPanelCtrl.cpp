/*
 * Adds the next-level button to the shared result-panel wiring and hides the rectangle ad on
 * destruction.
 */
#include "game/gameplay/panels/GameWinPanelCtrl.h"

namespace lockwyn {

void GameWinPanelCtrl::created() {
    ResultPanelCtrl::created();
    WireButton(View()->NextBtn, [this] { onClickNext(); });
}

void GameWinPanelCtrl::destoryed() { ResultPanel::HideRectAds(); }

}  // namespace lockwyn
