/*
 * Lists the win view's references and sound for the type builder under the names its template
 * uses, on top of what the base view describes.
 */
#include "game/gameplay/panels/GameWinPanel.h"

#include "engine/resource/ResourceCodec.h"

namespace lockwyn {

void GameWinPanel::describe(engine::TypeBuilder<GameWinPanel>& b) {
    b.Name("GameWinPanel");
    b.Base<Jova::JVUIBaseView>();
    b.Field("HomeBtn", &GameWinPanel::HomeBtn);
    b.Field("NextBtn", &GameWinPanel::NextBtn);
    b.Field("ResetBtn", &GameWinPanel::ResetBtn);
    b.Field("AdsBox", &GameWinPanel::AdsBox);
    b.Field("TagImg", &GameWinPanel::TagImg);
    b.Field("audioClip", &GameWinPanel::audioClip);
}

}  // namespace lockwyn
