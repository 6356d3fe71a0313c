#pragma once
// The controller of the showcase's panels: a plain view from a template, whose buttons close
// it (data-driven, CloseView) and, on the first panel, open the second one over it.
#include "framework/ui/JVUIBaseView.h"
#include "framework/ui/JVUICtrlTemplate.h"

namespace Jova {

class ShowcasePanelCtrl : public JVUICtrlTemplate<JVUIBaseView> {
public:
    // `openOnTop`: the UI id the panel's "OpenOther" button shows (0: none).
    ShowcasePanelCtrl(JVUIVo vo, int openOnTop) : JVUICtrlTemplate<JVUIBaseView>(std::move(vo)), m_OpenOnTop(openOnTop) {}

    int shows() const { return m_Shows; }

protected:
    void created() override;
    void showed() override { ++m_Shows; }

private:
    int m_OpenOnTop;
    int m_Shows = 0;
};

}  // namespace Jova
