/*
 * Gathers the renderers that resolve, then shifts their sprites in one pass.
 */
#include "game/gameplay/actions/general/OrnChangeSprite.h"

namespace lockwyn {

void OrnChangeSprite::describe(engine::TypeBuilder<OrnChangeSprite>& b) {
    b.Field("sprites", &OrnChangeSprite::sprites);
}

void OrnChangeSprite::OnEnter() {
    Finish();
    std::vector<engine::SpriteRenderer*> renderers;
    for (const auto& ref : sprites)
        if (engine::SpriteRenderer* r = ref.Get()) renderers.push_back(r);
    if (renderers.size() < 2) return;
    // Held back because the loop overwrites the first renderer before the last one needs its
    // sprite: A, B, C becomes B, C, A.
    std::shared_ptr<engine::Sprite> first = renderers.front()->sprite();
    for (std::size_t i = 0; i + 1 < renderers.size(); ++i) renderers[i]->SetSprite(renderers[i + 1]->sprite());
    renderers.back()->SetSprite(std::move(first));
}

}  // namespace lockwyn
