#pragma once
// Standard actions that change what an object shows: its sprite and its text.
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine::fsm {

// Sets the sprite of the object's SpriteRenderer, or of its UI Image. `sprite` is a Sprite
// resource ({"resource": "Items/key", "type": "Sprite"}) or an object variable holding one;
// none or empty clears it.
class SetSpriteAction : public StateAction {
public:
    FsmOwnerDefault gameObject;
    FsmObject sprite;
    static void describe(TypeBuilder<SetSpriteAction>& b);
    void OnEnter() override;
};

// Sets the text of the object's UI Text, or of its TextMesh.
class SetTextAction : public EveryFrameAction {
public:
    FsmOwnerDefault gameObject;
    FsmString text;
    static void describe(TypeBuilder<SetTextAction>& b);

private:
    void Apply() override;
};

}  // namespace engine::fsm
