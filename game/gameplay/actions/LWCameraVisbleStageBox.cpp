/*
 * Posts the wanted visibility with the camera's mask on the event bus and finishes at once.
 */
#include "game/gameplay/actions/LWCameraVisbleStageBox.h"

#include "framework/core/JVEventManager.h"
#include "game/data/LWHelpUtils.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void LWCameraVisbleStageBox::describe(engine::TypeBuilder<LWCameraVisbleStageBox>& b) {
    b.Field("Visble", &LWCameraVisbleStageBox::Visble);
}

void LWCameraVisbleStageBox::OnEnter() {
    // Without a bus the request is dropped, but the action still finishes.
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP())
        bus->ExecuteEvent(LWEvent::LWUI_GameUI_VisbleStageBtnBox, {Visble.Value(), LWHelpUtils::StageVisbleBox_Camera_Mask});
    Finish();
}

}  // namespace lockwyn
