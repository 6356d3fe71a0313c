/*
 * Keeps a key's value, object name and label in step: Init(7) sets all three to 7, while writing
 * numValue alone changes neither name nor label.
 */
#include "game/gameplay/levels/NumItem.h"

#include <string>

namespace lockwyn {

void NumItem::describe(engine::TypeBuilder<NumItem>& b) {
    b.Field("numValue", &NumItem::numValue).Field("Text", &NumItem::Text);
}

void NumItem::Init(int num) {
    numValue = num;
    gameObject().SetName(std::to_string(num));
    if (engine::TextMesh* t = Text.Get()) t->SetText(std::to_string(num));
}

}  // namespace lockwyn
