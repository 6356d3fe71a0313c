/*
 * Binds class names to C++ action types in the FSM runtime's shared registry. The function holds
 * no state of its own, and it has to run before a level graph that names one of these actions is
 * used.
 */
#include "game/gameplay/actions/ItemAndStateActions.h"

#include "engine/fsm/ActionRegistry.h"
#include "game/gameplay/actions/LWCameraVisbleStageBox.h"
#include "game/gameplay/actions/LWClickEvent.h"
#include "game/gameplay/actions/LWDeleteBagItem.h"
#include "game/gameplay/actions/LWFsmChangeState.h"
#include "game/gameplay/actions/LWGameLose.h"
#include "game/gameplay/actions/LWGameWin.h"
#include "game/gameplay/actions/LWInitState.h"
#include "game/gameplay/actions/LWItemDrop.h"
#include "game/gameplay/actions/LWPickUpItem.h"
#include "game/gameplay/actions/LWSetStage.h"
#include "game/gameplay/actions/LWTouchBan.h"
#include "game/gameplay/actions/OrnGameOverFsm.h"

namespace lockwyn {

// The strings are the names level graphs use: renaming a class must leave its string alone, or
// existing graphs no longer find the action. A new action needs its header above and a line here.
void InstallItemAndStateActions() {
    engine::fsm::ActionRegistry& r = engine::fsm::ActionRegistry::Get();
    r.Register<LWPickUpItem>("LWPickUpItem");
    r.Register<LWItemDrop>("LWItemDrop");
    r.Register<LWDeleteBagItem>("LWDeleteBagItem");
    r.Register<LWGameWin>("LWGameWin");
    r.Register<LWGameLose>("LWGameLose");
    r.Register<OrnGameOverFsm>("OrnGameOverFsm");
    r.Register<LWSetStage>("LWSetStage");
    r.Register<LWTouchBan>("LWTouchBan");
    r.Register<LWCameraVisbleStageBox>("LWCameraVisbleStageBox");
    r.Register<LWClickEvent>("LWClickEvent");
    r.Register<LWFsmChangeState>("LWFsmChangeState");
    r.Register<LWInitState>("LWInitState");
}

}  // namespace lockwyn
