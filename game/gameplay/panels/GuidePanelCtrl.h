#pragma once
// The guide panel's controller: the base controller's show, hide and close are all it needs.
#include "framework/ui/JVUICtrlTemplate.h"
#include "game/gameplay/panels/GuidePanel.h"

namespace lockwyn {

class GuidePanelCtrl : public Jova::JVUICtrlTemplate<GuidePanel> {
public:
    explicit GuidePanelCtrl(Jova::JVUIVo vo) : JVUICtrlTemplate(std::move(vo)) {}
};

}  // namespace lockwyn
