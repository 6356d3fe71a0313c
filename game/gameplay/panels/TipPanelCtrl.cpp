/*
 * Drives the tip panel from the current level and its progress record. Each show runs refresh,
 * which reads the two unlock flags and lets updateTip and updateAnswer set the text and the
 * buttons. An unlock button starts a rewarded video; its handler asks paidLevel for the level to
 * credit, stores the flag and updates its own part of the panel. Opening the answer panel hides
 * this one.
 */
#include "game/gameplay/panels/TipPanelCtrl.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/dialog/JVDialogManager.h"
#include "framework/ui/widgets/JVImageGray.h"
#include "game/data/LWHelpUtils.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/data/tables/AnswerVoCfgMgr.h"
#include "game/data/tables/TipVoCfgMgr.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/ads/AdsUtils.h"
#include "game/flow/LevelManager.h"
#include "game/gameplay/panels/PanelButtons.h"
#include "game/gameplay/panels/PanelScaleIn.h"

namespace lockwyn {

namespace {

const LevelVo* currentLevel() { return LevelManager::SP().CurLevelVo(); }

// Only an open level has a progress record, and only its flags can be set.
bool hasProgress(const LevelVo& level) { return LWUserDataManager::SP().GetLevelData(level.ID).has_value(); }

// A missing group and an empty one both count as no answer.
bool hasPages(int answerID) {
    const auto* pages = AnswerVoCfgMgr::SP().GetGroup(answerID);
    return pages && !pages->empty();
}

// The handler's one argument: true when the video was watched to the end. Anything else counts
// as no reward.
bool rewardedOf(const Jova::JVEventArgs& args) {
    return !args.Empty() && args[0].kind() == Jova::JVEventArg::Kind::Bool && args[0].AsBool();
}

struct LangText {
    std::string_view lang, noReward, close;
};
// The "en" row must stay first, because textsFor falls back to element 0: "fr" matches no row and
// gets the English texts.
constexpr LangText kTexts[] = {
    {"en", "The video did not play to the end, so nothing was unlocked.", "close"},
    {"zh-cn", "视频没有播放完，未能解锁。", "关闭"},
    {"zh-hk", "影片沒有播放完，未能解鎖。", "關閉"},
    {"jp", "動画が最後まで再生されなかったため、何も解放されませんでした。", "閉じる"},
    {"ko", "영상이 끝까지 재생되지 않아 잠금 해제되지 않았습니다.", "닫기"},
};

const LangText& textsFor(std::string_view language) {
    for (const LangText& t : kTexts)
        if (t.lang == language) return t;
    return kTexts[0];
}

}  // namespace

std::string_view TipPanelCtrl::NoRewardText(std::string_view language) { return textsFor(language).noReward; }
std::string_view TipPanelCtrl::CloseText(std::string_view language) { return textsFor(language).close; }

// The level is looked up when the video reports back, not at the click, so the reward goes to the
// level current at that moment. A non-null result has a progress record, which is why the handlers
// dereference GetLevelData without a check.
const LevelVo* TipPanelCtrl::paidLevel(const Jova::JVEventArgs& args) {
    if (!rewardedOf(args)) {
        const std::string lang = LWHelpUtils::SystemLanguage();
        Jova::JVDialogManager::SP().ShowDialogClose("", std::string(NoRewardText(lang)), std::string(CloseText(lang)), nullptr);
        return nullptr;
    }
    const LevelVo* level = currentLevel();
    return level && hasProgress(*level) ? level : nullptr;
}

void TipPanelCtrl::created() {
    TipPanel* view = View();
    WireButton(view->getTipBtn, [this] { onClickGetTip(); });
    WireButton(view->getAnswerBtn, [this] { onClickGetAnswer(); });
    WireButton(view->showAnswerBtn, [this] { onShowAnswer(); });
}

void TipPanelCtrl::showed() {
    refresh();
    PanelScaleIn(View()->box);
}

void TipPanelCtrl::refresh() {
    const LevelVo* level = currentLevel();
    const auto data = level ? LWUserDataManager::SP().GetLevelData(level->ID) : std::nullopt;
    // With no current level both flags are false and the id passed on is 0.
    updateTip(data && data->IsTip, level ? level->AnswerID : 0);
    updateAnswer(data && data->IsAnswer);
}

// For a level with a record and a locked tip, the text box is hidden, the get-tip button shows and
// the answer button is banned. Once unlocked, the box shows, the button goes and the ban is
// lifted. With no tip row, box and button are both hidden and the answer button is usable.
void TipPanelCtrl::updateTip(bool isTip, int answerID) {
    TipPanel* view = View();
    if (!view) return;
    const LevelVo* level = currentLevel();
    const TipVo* tip = TipVoCfgMgr::SP().GetConfig(answerID);
    if (isTip && tip)
        if (engine::Text* txt = view->tipTxt.Get()) txt->SetText(tip->GetLang(LWHelpUtils::SystemLanguage()));
    if (engine::GameObject* box = view->tipBox.Get()) box->SetActive(isTip && tip);
    ShowButton(view->getTipBtn, !isTip && tip && level && hasProgress(*level));
    // Without a tip to buy first, the answer is not held back behind it.
    banAnswerBtn(isTip || !tip);
}

// Here isTip means that the answer may be bought, which is also true for a level without a tip.
// The ban greys the button and blocks presses; whether it is visible is decided by updateAnswer.
void TipPanelCtrl::banAnswerBtn(bool isTip) {
    Jova::JVButtonScale* button = View() ? View()->getAnswerBtn.Get() : nullptr;
    if (!button) return;
    button->SetInteractable(isTip);
    std::vector<Jova::JVImageGray*> greys;
    button->gameObject().GetComponentsInChildren(greys, true);
    for (Jova::JVImageGray* grey : greys) grey->SetIsGray(!isTip);
}

void TipPanelCtrl::updateAnswer(bool isAnswer) {
    TipPanel* view = View();
    if (!view) return;
    const LevelVo* level = currentLevel();
    const bool pages = level && hasPages(level->AnswerID);
    // A true pages implies a level, so the order of the conditions guards the dereference.
    ShowButton(view->getAnswerBtn, !isAnswer && pages && hasProgress(*level));
    ShowButton(view->showAnswerBtn, isAnswer && pages);
}

void TipPanelCtrl::onClickGetTip() { AdsUtils::SP().ShowRewardedVideo(Jova::JVEventHandler::Of<&TipPanelCtrl::onTipHandle>(this)); }

void TipPanelCtrl::onClickGetAnswer() {
    AdsUtils::SP().ShowRewardedVideo(Jova::JVEventHandler::Of<&TipPanelCtrl::onAnswerHandle>(this));
}

void TipPanelCtrl::onTipHandle(std::string_view, const Jova::JVEventArgs& args) {
    const LevelVo* level = paidLevel(args);
    if (!level) return;
    // A reward that arrives again for a tip already unlocked unlocks nothing more.
    if (!LWUserDataManager::SP().GetLevelData(level->ID)->IsTip) LWUserDataManager::SP().ChangeLevelDataTip(level->ID);
    // Passing true also lifts the ban on the answer button.
    updateTip(true, level->AnswerID);
}

void TipPanelCtrl::onAnswerHandle(std::string_view, const Jova::JVEventArgs& args) {
    const LevelVo* level = paidLevel(args);
    // A repeated reward stops here, so it neither stores the flag again nor reopens the answer
    // panel.
    if (!level || LWUserDataManager::SP().GetLevelData(level->ID)->IsAnswer) return;
    LWUserDataManager::SP().ChangeLevelDataAnswer(level->ID);
    updateAnswer(true);
    // The answer opens at once, but only over a tip panel still on screen: a video that ends
    // after the panel (or its host) went away leaves the unlock for the next visit.
    if (m_isShow && View()) onShowAnswer();
}

void TipPanelCtrl::onShowAnswer() {
    sendUIEvent(Jova::JVUIEvent::UIShow, {LWUIConfig::AnswerPanel});
    sendUIEvent(Jova::JVUIEvent::UIHide, {m_uivo.UIID});
}

}  // namespace lockwyn
