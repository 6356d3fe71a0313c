/*
 * Holds the stage logic shared by the transitions: Init binds the camera, spacing and global
 * variable, and Transform changes the stage. The subclass's transformLogic then decides whether
 * the buttons update at once or later. The HUD is reached only through events, which are dropped
 * when there is no event manager.
 */
#include "game/flow/LWStageTransitionBase.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEventManager.h"
#include "game/data/LWConfig.h"
#include "game/data/LWHelpUtils.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

namespace {
void postStage(const std::string& tag, const Jova::JVEventArgs& args) {
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(tag, args);
}
}  // namespace

// The order matters: setCurStage clamps against the total and publishes to the global, so both are
// set before it, and updateCamera needs the interval and the stage.
void LWStageTransitionBase::Init(int stage, int totalStage) {
    m_TotalStage = std::max(1, totalStage);
    Jova::JVDirector* director = Jova::JVDirector::SP();
    m_Camera = engine::WeakRef<engine::Camera>(director ? director->MainCamera() : nullptr);
    // Without the configuration asset the class's own spacing holds.
    const LWConfig* config = LWConfig::SP();
    m_Interval = config ? config->LWStageTransitionInterval() : LWConfig().LWStageTransitionInterval();
    std::shared_ptr<engine::fsm::FsmVariable> global = engine::fsm::GlobalVariables::Get().Shared(GlobalCurStageName);
    // A global of another type is treated as missing, so SetInt is only called on an Int variable.
    m_GlobalCurStage = global && global->type() == engine::fsm::VarType::Int ? global : nullptr;
    setCurStage(stage);
    init();
    updateCamera();
    updateGUIStageBtn();
}

int LWStageTransitionBase::Transform(int stage) {
    if (stage != m_CurStage) setCurStage(stage);
    // Runs even when the stage is unchanged, so asking for the current stage still plays the
    // transition.
    if (transformLogic()) updateGUIStageBtn();
    return m_CurStage;
}

void LWStageTransitionBase::setCurStage(int stage) {
    if (stage == m_CurStage) return;
    // With 3 stages, a request for 5 becomes 3 and one for 0 becomes 1.
    m_CurStage = std::clamp(stage, 1, std::max(1, m_TotalStage));
    if (m_GlobalCurStage) m_GlobalCurStage->SetInt(m_CurStage);
}

void LWStageTransitionBase::updateCamera() {
    if (engine::Camera* camera = m_Camera.Get()) {
        engine::Transform& t = camera->transform();
        engine::Vector3 p = t.position();
        // Only x changes, keeping the camera's y and z; at interval 20, stage 3 puts it at x = 40.
        p.x = m_Interval * static_cast<float>(m_CurStage - 1);
        t.SetPosition(p);
    }
    postStage(LWEvent::LWUI_GameUI_VisbleStageBtnBox, {true, LWHelpUtils::StageVisbleBox_Switch_Mask});
}

void LWStageTransitionBase::updateGUIStageBtn() {
    int state = 1;
    // The single-stage test comes first, since stage 1 of 1 would otherwise count as a first
    // stage. With 3 stages, stages 1, 2 and 3 send 0, 1 and 2.
    if (m_TotalStage <= 1) state = -1;
    else if (m_CurStage <= 1) state = 0;
    else if (m_CurStage >= m_TotalStage) state = 2;
    postStage(LWEvent::LWUI_GameUI_UpdateStageBtn, {state});
}

}  // namespace lockwyn
