#pragma once
// The bag's view. It is part of each level scene (linked to BagPanelCtrl by a JVUILink), not
// loaded from a template: the slot template it clones and the scroll list the slots go into
// are set on the component in the scene.
#include <memory>

#include "engine/reflect/JsonCodec.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/JVUIBaseView.h"

namespace lockwyn {

class BagPanel : public Jova::JVUIBaseView {
public:
    const char* TypeName() const override { return "BagPanel"; }

    // A template whose root carries a BagItem.
    std::shared_ptr<const engine::ObjectTemplate> BagItemPrefab;
    engine::WeakRef<engine::ScrollRect> ScrollView;

    static void describe(engine::TypeBuilder<BagPanel>& b);
};

}  // namespace lockwyn
