#pragma once
// The win panel's view (template "GameWinPanel"): home, next level and replay, the picture the
// level handed over, the box the rectangle ad is placed over, and the sound played on showing.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Image.h"
#include "framework/ui/JVUIBaseView.h"
#include "framework/ui/widgets/JVButtonScale.h"

namespace lockwyn {

class GameWinPanel : public Jova::JVUIBaseView {
public:
    const char* TypeName() const override { return "GameWinPanel"; }

    engine::WeakRef<Jova::JVButtonScale> HomeBtn;
    engine::WeakRef<Jova::JVButtonScale> NextBtn;
    engine::WeakRef<Jova::JVButtonScale> ResetBtn;
    engine::WeakRef<engine::RectTransform> AdsBox;
    engine::WeakRef<engine::Image> TagImg;
    std::shared_ptr<const engine::AudioClip> audioClip;

    static void describe(engine::TypeBuilder<GameWinPanel>& b);
};

}  // namespace lockwyn
