#pragma once
// The tip panel's controller (UI id TipPanel). The level's help comes in two steps, each bought
// with a rewarded video and kept in the player's progress: first the tip text, then the answer
// pages. The answer's button stays grey and inactive until the tip is unlocked.
//
// A level that lacks part of its help (no progress record, no tip record, no answer pages)
// shows what it has and hides the buttons that would unlock nothing.
#include <string_view>

#include "framework/core/JVEventArgs.h"
#include "framework/ui/JVUICtrlTemplate.h"
#include "game/data/records/LevelVo.h"
#include "game/gameplay/panels/TipPanel.h"

namespace lockwyn {

class TipPanelCtrl : public Jova::JVUICtrlTemplate<TipPanel> {
public:
    explicit TipPanelCtrl(Jova::JVUIVo vo) : JVUICtrlTemplate(std::move(vo)) {}

    // The text shown when a video ends without its reward, in the player's language.
    static std::string_view NoRewardText(std::string_view language);
    static std::string_view CloseText(std::string_view language);

protected:
    void created() override;
    void showed() override;

private:
    void onClickGetTip();
    void onClickGetAnswer();
    void onShowAnswer();
    void onTipHandle(std::string_view tag, const Jova::JVEventArgs& args);
    void onAnswerHandle(std::string_view tag, const Jova::JVEventArgs& args);

    void refresh();
    void updateTip(bool isTip, int answerID);
    void updateAnswer(bool isAnswer);
    void banAnswerBtn(bool isTip);
    // The level a finished video pays for: the current level when the video was watched to the
    // end and the level has a progress record to keep the unlock in. Else null, and a video
    // that ended without its reward tells the player so.
    static const LevelVo* paidLevel(const Jova::JVEventArgs& args);
};

}  // namespace lockwyn
