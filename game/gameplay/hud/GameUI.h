#pragma once
// The level HUD's view: level number and picture, the stage buttons, the tip and menu buttons.
// Its references are set in the template "GameUI"; GameUICtrl drives them.
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/JVUIBaseView.h"
#include "framework/ui/widgets/JVButtonScale.h"

namespace lockwyn {

class GameUI : public Jova::JVUIBaseView {
public:
    const char* TypeName() const override { return "GameUI"; }

    engine::WeakRef<Jova::JVButtonScale> TipBtn;
    engine::WeakRef<Jova::JVButtonScale> MenuBtn;
    engine::WeakRef<engine::GameObject> StageBtnBox;
    engine::WeakRef<Jova::JVButtonScale> PreStageBtn;
    engine::WeakRef<Jova::JVButtonScale> NextStageBtn;
    engine::WeakRef<engine::Text> LevelTxt;
    // The tip button's picture once a tip or answer of the level is unlocked.
    std::shared_ptr<engine::Sprite> TipLight;
    engine::WeakRef<engine::Image> ItemImg;

    static void describe(engine::TypeBuilder<GameUI>& b);
};

}  // namespace lockwyn
