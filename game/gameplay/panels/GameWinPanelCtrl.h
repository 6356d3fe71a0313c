#pragma once
// The win panel's controller (UI id GameWinPanel). Shown once at the level's end with the
// picture handed over as user data; home, next level and replay hand the decision to the level
// manager and destroy the panel at the end of the frame.
#include "game/gameplay/panels/GameWinPanel.h"
#include "game/gameplay/panels/ResultPanel.h"

namespace lockwyn {

class GameWinPanelCtrl : public ResultPanelCtrl<GameWinPanel> {
public:
    explicit GameWinPanelCtrl(Jova::JVUIVo vo) : ResultPanelCtrl(std::move(vo)) {}

protected:
    void created() override;
    void destoryed() override;

private:
    void onClickNext() { decide(&ResultPanel::Next); }
};

}  // namespace lockwyn
