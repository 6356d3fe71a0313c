#pragma once
// Rotates sprites among renderers by one place towards the front: each renderer takes the
// sprite of the next one and the last takes the first one's. Needs at least two renderers;
// references that name nothing are left out of the turn.
#include <vector>

#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"
#include "engine/render/SpriteRenderer.h"

namespace lockwyn {

class OrnChangeSprite : public engine::fsm::StateAction {
public:
    std::vector<engine::fsm::SceneRef<engine::SpriteRenderer>> sprites;
    static void describe(engine::TypeBuilder<OrnChangeSprite>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
