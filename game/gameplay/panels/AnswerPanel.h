#pragma once
// The answer panel's view (template "AnswerPanel"): one walkthrough page, a picture and a text,
// with buttons to the previous and next page. AnswerPanelCtrl drives it.
#include "engine/object/RectTransform.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "game/gameplay/panels/LWHudPanelView.h"

namespace lockwyn {

class AnswerPanel : public LWHudPanelView {
public:
    const char* TypeName() const override { return "AnswerPanel"; }

    engine::WeakRef<engine::RectTransform> Box;
    engine::WeakRef<engine::Image> TipImg;
    engine::WeakRef<engine::Text> TipText;
    engine::WeakRef<Jova::JVButtonScale> NextBtn;
    engine::WeakRef<Jova::JVButtonScale> PreBtn;

    // Like the tip panel's close: the answer opened from a tip panel over the lose panel covers
    // the lose panel too, so closing it gives the lose panel its rectangle ad back.
    void CloseView() override;

    static void describe(engine::TypeBuilder<AnswerPanel>& b);
};

}  // namespace lockwyn
