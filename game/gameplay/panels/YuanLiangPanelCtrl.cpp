#include "game/gameplay/panels/YuanLiangPanelCtrl.h"

#include "game/gameplay/actions/LWGameEnding.h"

namespace lockwyn {

void YuanLiangPanelCtrl::showed() {
    m_Won = false;
    LWItemShowCtrl::showed();
}

void YuanLiangPanelCtrl::onClickBtn() {
    if (m_Won) return;
    m_Won = true;
    // The win panel's picture came with the final piece.
    LWGameEnding::Win(Jova::JVEventArg());
}

}  // namespace lockwyn
