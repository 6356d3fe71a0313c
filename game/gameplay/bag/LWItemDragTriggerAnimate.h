#pragma once
// Plays one animator state when the dragged item first touches a trigger target and another
// when it leaves the last one, however the targets overlap.
#include <string>

#include "engine/animation/Animator.h"
#include "game/gameplay/bag/LWItemDragTriggerBase.h"

namespace lockwyn {

class LWItemDragTriggerAnimate : public LWItemDragTriggerBase {
public:
    const char* TypeName() const override { return "LWItemDragTriggerAnimate"; }

    std::string EnterAnimateName;
    std::string ExitAnimateName;

    int Count() const { return m_Count; }

    static void describe(engine::TypeBuilder<LWItemDragTriggerAnimate>& b);

protected:
    void onTargetEnter(engine::GameObject& target) override;
    void onTargetExit(engine::GameObject& target) override;

private:
    void play(const std::string& state);

    engine::WeakRef<engine::Animator> m_Animator;
    int m_Count = 0;
};

}  // namespace lockwyn
