/*
 * Steps through a copy of the level's answer pages. Both showing and clicking run updatePageBtn
 * first and updateTip second, because the first brings m_page back into range and the second reads
 * the page at that index.
 */
#include "game/gameplay/panels/AnswerPanelCtrl.h"

#include "engine/object/GameObject.h"
#include "game/data/LWHelpUtils.h"
#include "game/flow/LevelManager.h"
#include "game/gameplay/panels/PanelPicture.h"
#include "game/gameplay/panels/PanelButtons.h"
#include "game/gameplay/panels/PanelScaleIn.h"

namespace lockwyn {

void AnswerPanelCtrl::created() {
    // Reset here and not in showed(), which is what keeps the page across hiding and showing.
    m_page = 0;
    AnswerPanel* view = View();
    WireButton(view->NextBtn, [this] { onClickNextBtn(); });
    WireButton(view->PreBtn, [this] { onClickPreBtn(); });
}

void AnswerPanelCtrl::showed() {
    // Reloaded on each showing; without a level or a page group the list stays empty.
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
        ShowButton(view->NextBtn, false);
        ShowButton(view->PreBtn, false);
        return;
    }
    // Also catches a step below the first page, and the branch after it one beyond the last: with
    // 3 pages, an index of 3 becomes 2 and the next button is hidden.
    if (m_page <= 0) {
        m_page = 0;
        ShowButton(view->NextBtn, true);
        ShowButton(view->PreBtn, false);
    } else if (m_page >= n - 1) {
        m_page = n - 1;
        ShowButton(view->NextBtn, false);
        ShowButton(view->PreBtn, true);
    } else {
        ShowButton(view->NextBtn, true);
        ShowButton(view->PreBtn, true);
    }
}

void AnswerPanelCtrl::updateTip() {
    AnswerPanel* view = View();
    if (!view) return;
    // With no pages the index is 0 and the size is 0, so page is null and both picture and text
    // are emptied.
    const AnswerVo* page = m_page >= 0 && m_page < static_cast<int>(m_Lists.size()) ? &m_Lists[m_page] : nullptr;
    ShowPicture(view->TipImg.Get(), page ? page->TipImg : std::string());
    if (engine::Text* txt = view->TipText.Get()) txt->SetText(page ? page->GetLang(LWHelpUtils::SystemLanguage()) : std::string());
}

void AnswerPanelCtrl::onClickNextBtn() {
    // May run past the end for a moment; updatePageBtn corrects it before the page is read.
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
