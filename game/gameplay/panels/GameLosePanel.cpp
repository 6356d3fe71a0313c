/*
 * Binds the lose panel's widgets and its sound to their template fields. The widgets are weak
 * references, while the clip is shared, so the view keeps it alive.
 */
#include "game/gameplay/panels/GameLosePanel.h"

#include "engine/resource/ResourceCodec.h"

namespace lockwyn {

void GameLosePanel::describe(engine::TypeBuilder<GameLosePanel>& b) {
    b.Name("GameLosePanel");
    b.Base<Jova::JVUIBaseView>();
    b.Field("HomeBtn", &GameLosePanel::HomeBtn);
    b.Field("ResetBtn", &GameLosePanel::ResetBtn);
    b.Field("TipBtn", &GameLosePanel::TipBtn);
    b.Field("AdsBox", &GameLosePanel::AdsBox);
    b.Field("TagImg", &GameLosePanel::TagImg);
    b.Field("audioClip", &GameLosePanel::audioClip);
}

}  // namespace lockwyn
