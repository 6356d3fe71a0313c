/*
 * Binds the eight members of the view to the field names under which a template can set them. The
 * strings are separate from the C++ names, so renaming a member leaves its key unchanged.
 */
#include "game/gameplay/hud/GameUI.h"

namespace lockwyn {

void GameUI::describe(engine::TypeBuilder<GameUI>& b) {
    b.Name("GameUI");
    b.Base<Jova::JVUIBaseView>();
    b.Field("TipBtn", &GameUI::TipBtn);
    b.Field("MenuBtn", &GameUI::MenuBtn);
    b.Field("StageBtnBox", &GameUI::StageBtnBox);
    b.Field("PreStageBtn", &GameUI::PreStageBtn);
    b.Field("NextStageBtn", &GameUI::NextStageBtn);
    b.Field("LevelTxt", &GameUI::LevelTxt);
    b.Field("TipLight", &GameUI::TipLight);
    b.Field("ItemImg", &GameUI::ItemImg);
}

}  // namespace lockwyn
