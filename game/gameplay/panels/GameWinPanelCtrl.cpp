#include "game/gameplay/panels/GameWinPanelCtrl.h"

namespace lockwyn {

void GameWinPanelCtrl::created() {
    ResultPanelCtrl::created();
    if (auto* b = View()->NextBtn.Get()) b->onClick.AddListener([this] { onClickNext(); });
}

void GameWinPanelCtrl::destoryed() { ResultPanel::HideRectAds(); }

}  // namespace lockwyn
