#pragma once
// The lose panel's view (template "GameLosePanel"): home, replay and a plain tip button, the
// picture the level handed over, the rectangle ad's box and the sound played on showing.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/JVUIBaseView.h"
#include "framework/ui/widgets/JVButtonScale.h"

namespace lockwyn {

class GameLosePanel : public Jova::JVUIBaseView {
public:
    const char* TypeName() const override { return "GameLosePanel"; }

    engine::WeakRef<Jova::JVButtonScale> HomeBtn;
    engine::WeakRef<Jova::JVButtonScale> ResetBtn;
    engine::WeakRef<engine::Button> TipBtn;
    engine::WeakRef<engine::RectTransform> AdsBox;
    engine::WeakRef<engine::Image> TagImg;
    std::shared_ptr<const engine::AudioClip> audioClip;

    static void describe(engine::TypeBuilder<GameLosePanel>& b);
};

}  // namespace lockwyn
