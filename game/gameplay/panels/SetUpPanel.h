#pragma once
// The settings panel: the volume slider (the toggle beside it only shows whether sound is
// off), and the replay, home, help and answer buttons.
#include "engine/object/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "framework/ui/widgets/JVButtonToggle.h"
#include "game/gameplay/panels/LWHudPanelView.h"

namespace lockwyn {

class SetUpPanel : public LWHudPanelView {
public:
    const char* TypeName() const override { return "SetUpPanel"; }

    engine::WeakRef<engine::RectTransform> Box;
    engine::WeakRef<Jova::JVButtonToggle> SoundToggle;
    engine::WeakRef<engine::Slider> SoundSlider;
    engine::WeakRef<Jova::JVButtonScale> ReplayBtn;
    engine::WeakRef<Jova::JVButtonScale> HomeBtn;
    engine::WeakRef<Jova::JVButtonScale> HelpBtn;
    engine::WeakRef<Jova::JVButtonScale> AnswerBtn;

    static void describe(engine::TypeBuilder<SetUpPanel>& b);
};

}  // namespace lockwyn
