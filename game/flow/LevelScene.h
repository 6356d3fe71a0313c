#pragma once
// The frame of a level scene, one per level on one of its objects: it shows the HUD, divides
// the level into stages and moves between them on "ChangeStage", shows the guide on the very
// first level start, starts the level's ads, and clears the scene one frame after "GameOver".
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/routine/Routine.h"
#include "framework/core/JVEventArgs.h"
#include "game/flow/LWStageTransitionBase.h"

namespace lockwyn {

class LevelScene : public engine::Behaviour {
public:
    const char* TypeName() const override { return "LevelScene"; }
    static void describe(engine::TypeBuilder<LevelScene>& b);

    int TotalStage() const { return m_TotalStage; }
    int CurStage() const { return m_CurStage; }
    LWStageTransitionBase* Transition() const { return m_Transition.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onChangeStage(std::string_view tag, const Jova::JVEventArgs& args);
    void onGameOver(std::string_view tag, const Jova::JVEventArgs& args);
    engine::Routine clearScene();

    int m_TotalStage = 1;
    int m_CurStage = 1;
    engine::WeakRef<LWStageTransitionBase> m_Transition;
    bool m_Clearing = false;
};

}  // namespace lockwyn
