#pragma once
// One achievement's picture, or its locked look (no picture, the disabled tint and the mask)
// when it has none.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Image.h"

namespace lockwyn {

class AchievementItem : public engine::Behaviour {
public:
    const char* TypeName() const override { return "AchievementItem"; }
    static void describe(engine::TypeBuilder<AchievementItem>& b);

    engine::Color m_DisableColor = engine::Color::white();
    engine::WeakRef<engine::Image> m_Img;
    engine::WeakRef<engine::Component> m_Mask;  // enabled to show the item as locked

    // An empty path shows the item locked; otherwise the sprite at `path`, untinted.
    void SetAchievementImage(const std::string& path);
};

}  // namespace lockwyn
