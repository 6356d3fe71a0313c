/*
 * Replaces a label's template text with its entry for the system language. The choice is made in
 * Awake alone, and an object without a Text component is left as it is.
 */
#include "game/gameplay/panels/PanelLangText.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/LWHelpUtils.h"
#include "game/data/records/LangTxt.h"

namespace lockwyn {

void PanelLangText::Awake() {
    const std::string& text = LangTextOf(Texts, LWHelpUtils::SystemLanguage());
    if (text.empty()) return;
    if (auto* label = gameObject().GetComponent<engine::Text>()) label->SetText(text);
}

void PanelLangText::describe(engine::TypeBuilder<PanelLangText>& b) {
    b.Name("PanelLangText");
    b.Field("Texts", &PanelLangText::Texts);
}

}  // namespace lockwyn
