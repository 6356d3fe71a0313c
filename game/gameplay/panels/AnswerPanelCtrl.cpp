#include "game/gameplay/panels/AnswerPanelCtrl.h"

#include "engine/object/GameObject.h"
#include "game/data/LWHelpUtils.h"
#include "game/flow/LevelManager.h"
#include "game/gameplay/panels/PanelPicture.h"
#include "game/gameplay/panels/PanelScaleIn.h"

namespace lockwyn {

namespace {

void setActive(const engine::WeakRef<Jova::JVButtonScale>& button, bool on) {
    if (Jova::JVButtonScale* b = button.Get()) b->gameObject().SetActive(on);
}

}  // namespace

void AnswerPanelCtrl::created() {
    m_page = 0;
    AnswerPanel* view = View();
    if (Jova::JVButtonScale* next = view->NextBtn.Get()) next->onClick.AddListener([this] { onClickNextBtn(); });
    if (Jova::JVButtonScale* pre = view->PreBtn.Get()) pre->onClick.AddListener([this] { onClickPreBtn(); });
}

void AnswerPanelCtrl::showed() {
    m_Lists.clear();
    const LevelVo* level = LevelManager::SP().CurLevelVo();
    if (const auto* pages = level ? AnswerVoCfgMgr::SP().GetGroup(level->AnswerID) : nullptr) m_Lists = *pages;
    updatePageBtn();
    updateTip();
    PanelScaleIn(View()->Box);
}

void AnswerPanelCtrl::destoryed() { m_Lists.clear(); }

void AnswerPanelCtrl::updatePageBtn() {
    AnswerPanel* view = View();
    if (!view) return;
    const int n = static_cast<int>(m_Lists.size());
    if (n < 2) {
        // The one page there is (or none) is the page shown.
        m_page = 0;
        setActive(view->NextBtn, false);
        setActive(view->PreBtn, false);
        return;
    }
    if (m_page <= 0) {
        m_page = 0;
        setActive(view->NextBtn, true);
        setActive(view->PreBtn, false);
    } else if (m_page >= n - 1) {
        m_page = n - 1;
        setActive(view->NextBtn, false);
        setActive(view->PreBtn, true);
    } else {
        setActive(view->NextBtn, true);
        setActive(view->PreBtn, true);
    }
}

void AnswerPanelCtrl::updateTip() {
    AnswerPanel* view = View();
    if (!view) return;
    const AnswerVo* page = m_page >= 0 && m_page < static_cast<int>(m_Lists.size()) ? &m_Lists[m_page] : nullptr;
    ShowPicture(view->TipImg.Get(), page ? page->TipImg : std::string());
    if (engine::Text* txt = view->TipText.Get()) txt->SetText(page ? page->GetLang(LWHelpUtils::SystemLanguage()) : std::string());
}

void AnswerPanelCtrl::onClickNextBtn() {
    ++m_page;
    updatePageBtn();
    updateTip();
}

void AnswerPanelCtrl::onClickPreBtn() {
    --m_page;
    updatePageBtn();
    updateTip();
}

}  // namespace lockwyn
