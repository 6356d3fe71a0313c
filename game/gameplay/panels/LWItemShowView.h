#pragma once
// The fields shared by the two views that show one item with an OK button: the item panel
// (BagItemPanel) and the pick panel (YuanLiangPanel).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/RectTransform.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gameplay/panels/LWHudPanelView.h"

namespace lockwyn {

class LWItemShowView : public LWHudPanelView {
public:
    const char* TypeName() const override { return "LWItemShowView"; }

    engine::WeakRef<engine::RectTransform> box;
    engine::WeakRef<engine::Image> itemImg;
    engine::WeakRef<engine::Button> okBtn;
    std::shared_ptr<const engine::AudioClip> audioClip;

    static void describe(engine::TypeBuilder<LWItemShowView>& b);
};

}  // namespace lockwyn
