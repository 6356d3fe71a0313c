#pragma once
// The item panel's controller: shows the bag's queue head; OK puts it into the bag (the bag
// shows the next queued item a frame later) and hides the panel.
#include "game/gameplay/panels/BagItemPanel.h"
#include "game/gameplay/panels/LWItemShowCtrl.h"

namespace lockwyn {

class BagItemPanelCtrl : public LWItemShowCtrl<BagItemPanel> {
public:
    explicit BagItemPanelCtrl(Jova::JVUIVo vo) : LWItemShowCtrl(std::move(vo)) {}

protected:
    void onClickBtn() override;
};

}  // namespace lockwyn
