#pragma once
// The answer panel's controller (UI id AnswerPanel): the level's walkthrough, one page at a
// time. The page shown is kept while the view lives (hiding and showing again returns to it)
// and starts at the first page with each new view, that is in each level.
#include <vector>

#include "framework/ui/JVUICtrlTemplate.h"
#include "game/data/tables/AnswerVoCfgMgr.h"
#include "game/gameplay/panels/AnswerPanel.h"

namespace lockwyn {

class AnswerPanelCtrl : public Jova::JVUICtrlTemplate<AnswerPanel> {
public:
    explicit AnswerPanelCtrl(Jova::JVUIVo vo) : JVUICtrlTemplate(std::move(vo)) {}

    int Page() const { return m_page; }

protected:
    void created() override;
    void showed() override;
    void destoryed() override;

private:
    void onClickPreBtn();
    void onClickNextBtn();
    void updatePageBtn();
    void updateTip();

    int m_page = 0;
    std::vector<AnswerVo> m_Lists;
};

}  // namespace lockwyn
