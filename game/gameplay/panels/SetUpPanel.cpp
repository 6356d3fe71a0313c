/*
 * Lists the settings view's references for the type builder under the names its template uses; the
 * HUD fallback for showing comes from the LWHudPanelView base.
 */
#include "game/gameplay/panels/SetUpPanel.h"

namespace lockwyn {

void SetUpPanel::describe(engine::TypeBuilder<SetUpPanel>& b) {
    b.Name("SetUpPanel");
    b.Base<LWHudPanelView>();
    b.Field("Box", &SetUpPanel::Box);
    b.Field("SoundToggle", &SetUpPanel::SoundToggle);
    b.Field("SoundSlider", &SetUpPanel::SoundSlider);
    b.Field("ReplayBtn", &SetUpPanel::ReplayBtn);
    b.Field("HomeBtn", &SetUpPanel::HomeBtn);
    b.Field("HelpBtn", &SetUpPanel::HelpBtn);
    b.Field("AnswerBtn", &SetUpPanel::AnswerBtn);
}

}  // namespace lockwyn
