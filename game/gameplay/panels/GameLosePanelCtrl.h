#pragma once
// The lose panel's controller (UI id GameLosePanel). Like the win panel, with a tip button in
// place of the next level: after the level is torn down the lose panel hosts the tip panel
// (LWUI_GameUI_AddChild), hides its rectangle ad while the tip panel covers it and places it
// again when the tip panel closes (ShowRectADS).
#include <string_view>

#include "framework/core/JVEventArgs.h"
#include "game/gameplay/panels/GameLosePanel.h"
#include "game/gameplay/panels/ResultPanel.h"

namespace lockwyn {

class GameLosePanelCtrl : public ResultPanelCtrl<GameLosePanel> {
public:
    explicit GameLosePanelCtrl(Jova::JVUIVo vo) : ResultPanelCtrl(std::move(vo)) {}

protected:
    void created() override;
    void destoryed() override;

private:
    void onClickTip();
    void onShowRectADS(std::string_view tag, const Jova::JVEventArgs& args);
    void onAddChild(std::string_view tag, const Jova::JVEventArgs& args);
};

}  // namespace lockwyn
