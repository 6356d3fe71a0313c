#pragma once
// The tip panel's view (template "TipPanel"): the tip text, the buttons that unlock the tip and
// the answer with a rewarded video, and the one that opens the answer panel. TipPanelCtrl
// drives it.
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Text.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "game/gameplay/panels/LWHudPanelView.h"

namespace lockwyn {

class TipPanel : public LWHudPanelView {
public:
    const char* TypeName() const override { return "TipPanel"; }

    engine::WeakRef<engine::RectTransform> box;
    engine::WeakRef<engine::GameObject> tipBox;
    engine::WeakRef<engine::Text> tipTxt;
    engine::WeakRef<Jova::JVButtonScale> getTipBtn;
    engine::WeakRef<Jova::JVButtonScale> getAnswerBtn;
    engine::WeakRef<Jova::JVButtonScale> showAnswerBtn;

    // The close control: the lose panel, when it hosts this panel, gets its rectangle ad back
    // (ShowRectADS); then the panel hides.
    void CloseView() override;

    static void describe(engine::TypeBuilder<TipPanel>& b);
};

}  // namespace lockwyn
