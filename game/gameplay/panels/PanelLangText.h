#pragma once
// A fixed label of a panel template in the player's language: when its object first wakes up
// it puts the entry of `Texts` for the language onto the Text on the same object, or the "en"
// entry where the language has none. A label without an entry keeps the template's text.
//
//   {"type": "PanelLangText", "Texts": {"en": "Tip", "zh-cn": "提示", "jp": "ヒント"}}
#include <map>
#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

class PanelLangText : public engine::Component {
public:
    const char* TypeName() const override { return "PanelLangText"; }

    std::map<std::string, std::string> Texts;  // language code -> text

    static void describe(engine::TypeBuilder<PanelLangText>& b);

protected:
    void Awake() override;
};

}  // namespace lockwyn
