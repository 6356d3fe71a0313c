#pragma once
// The card that announces a new achievement: before its first frame it takes the pending
// record from the achievement manager and, if there is one, shows its picture and slides in to
// x = -165. A tap on its picture opens the achievement scene and closes every panel.
#include "engine/events/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace lockwyn {

class AchievementCard : public engine::Behaviour {
public:
    static constexpr float kShownX = -165;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kSlideDelay = 0.05f;

    const char* TypeName() const override { return "AchievementCard"; }
    static void describe(engine::TypeBuilder<AchievementCard>& b) { b.Field("m_Img", &AchievementCard::m_Img); }

    engine::WeakRef<engine::Image> m_Img;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onClick(engine::GameObject* go, engine::PointerEventData& eventData);
    static engine::Routine destroyPanelsAtFrameEnd();
};

}  // namespace lockwyn
