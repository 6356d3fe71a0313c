#pragma once
// How a level scene moves between its stages: views of the room side by side along x, a fixed
// interval apart (stage n at x = interval * (n - 1)). The base keeps the current stage, publishes
// it to every FSM as the global int "LWGlobalCurStage", moves the main camera and tells the HUD
// which stage buttons to show; subclasses decide when the camera moves.
#include <memory>

#include "engine/fsm/Variable.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/Camera.h"

namespace lockwyn {

class LWStageTransitionBase : public engine::Behaviour {
public:
    static constexpr const char* GlobalCurStageName = "LWGlobalCurStage";

    static void describe(engine::TypeBuilder<LWStageTransitionBase>& b) { b.Name("LWStageTransitionBase"); }

    // Called once by the level scene.
    void Init(int stage, int totalStage);
    // Goes to `stage` (clamped to 1 .. total) and answers the stage now current.
    int Transform(int stage);

    int CurStage() const { return m_CurStage; }
    int TotalStage() const { return m_TotalStage; }
    float Interval() const { return m_Interval; }

protected:
    virtual void init() {}
    // True when the stage buttons may be updated at once.
    virtual bool transformLogic() = 0;

    void updateCamera();
    void updateGUIStageBtn();

    engine::WeakRef<engine::Camera> m_Camera;
    float m_Interval = 0;

private:
    void setCurStage(int stage);

    int m_CurStage = 0;
    int m_TotalStage = 0;
    std::shared_ptr<engine::fsm::FsmVariable> m_GlobalCurStage;  // null when the globals lack it
};

}  // namespace lockwyn
