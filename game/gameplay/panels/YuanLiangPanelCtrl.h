#pragma once
// The pick panel's controller: shows the level's final piece; OK wins the level (the panel
// goes away with the HUD when the level scene is torn down).
#include "game/gameplay/panels/LWItemShowCtrl.h"
#include "game/gameplay/panels/YuanLiangPanel.h"

namespace lockwyn {

class YuanLiangPanelCtrl : public LWItemShowCtrl<YuanLiangPanel> {
public:
    explicit YuanLiangPanelCtrl(Jova::JVUIVo vo) : LWItemShowCtrl(std::move(vo)) {}

protected:
    void showed() override;
    void onClickBtn() override;

private:
    // The panel stays up until the level is torn down: a second OK must not win twice.
    bool m_Won = false;
};

}  // namespace lockwyn
