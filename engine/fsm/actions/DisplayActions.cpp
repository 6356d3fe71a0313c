/*
 * Puts a sprite or a text on whichever display component the target object has. Both actions try
 * one component type first and fall back to the other, and log a warning when neither is there.
 */
#include "engine/fsm/actions/DisplayActions.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::fsm {

void SetSpriteAction::describe(TypeBuilder<SetSpriteAction>& b) {
    b.Field("gameObject", &SetSpriteAction::gameObject).Field("sprite", &SetSpriteAction::sprite);
}

void SetSpriteAction::OnEnter() {
    // Finishing first covers the early returns below.
    Finish();
    GameObject* go = gameObject.Value();
    if (!go) return;
    ObjectValue v = sprite.Value();
    // Sprites are immutable once made; renderers just hold them non-const.
    std::shared_ptr<Sprite> s = std::const_pointer_cast<Sprite>(v.Resource<Sprite>());
    // A null s has two causes: an empty value, which goes on and clears the sprite, and a value of
    // another type, which must not clear it.
    if (!v.IsEmpty() && !s) {
        LogWarning("the value given as sprite is not a sprite");
        return;
    }
    if (auto* r = go->GetComponent<SpriteRenderer>()) r->SetSprite(s);
    else if (auto* img = go->GetComponent<Image>()) img->SetSprite(s);
    else LogWarning(go->Path() + " has no SpriteRenderer or Image");
}

void SetTextAction::describe(TypeBuilder<SetTextAction>& b) {
    b.Field("gameObject", &SetTextAction::gameObject).Field("text", &SetTextAction::text).Field("everyFrame", &SetTextAction::everyFrame);
}

void SetTextAction::Apply() {
    GameObject* go = gameObject.Value();
    if (!go) return;
    // With both components present only the Text changes.
    if (auto* t = go->GetComponent<Text>()) t->SetText(text.Value());
    else if (auto* m = go->GetComponent<TextMesh>()) m->SetText(text.Value());
    else LogWarning(go->Path() + " has no Text or TextMesh");
}

}  // namespace engine::fsm
