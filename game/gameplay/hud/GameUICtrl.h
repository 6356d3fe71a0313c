#pragma once
// The level HUD's controller (UI id GameUI). While its view exists it follows the stage
// transition (which stage buttons show, and when the box of them hides), the touch ban, the
// tip unlocks (the tip button lights up) and takes the small panels as its children.
#include <string_view>

#include "framework/core/JVEventArgs.h"
#include "framework/ui/JVUICtrlTemplate.h"
#include "game/gameplay/hud/GameUI.h"

namespace lockwyn {

class GameUICtrl : public Jova::JVUICtrlTemplate<GameUI> {
public:
    explicit GameUICtrl(Jova::JVUIVo vo) : JVUICtrlTemplate(std::move(vo)) {}

    // Reasons to hide the stage buttons (bits of StageVisbleBox_Switch_Mask and
    // StageVisbleBox_Camera_Mask); the box shows only while none is set.
    int VisbleTag() const { return m_VisbleTag; }

protected:
    void created() override;
    void destoryed() override;

private:
    void onUpdateStageBtn(std::string_view tag, const Jova::JVEventArgs& args);
    void onUpdateTipBtn(std::string_view tag, const Jova::JVEventArgs& args);
    void onVisbleStageBtnBox(std::string_view tag, const Jova::JVEventArgs& args);
    void onAddChild(std::string_view tag, const Jova::JVEventArgs& args);
    void onGameTouchBan(std::string_view tag, const Jova::JVEventArgs& args);

    void visbleStageBtnBox(bool visible, int mask);
    void updateTipBtn();
    void onClickPreStage();
    void onClickNextStage();
    void onClickTipBtn();
    void onClickMenuBtn();

    int m_VisbleTag = 0;
};

}  // namespace lockwyn
