#include "game/gameplay/actions/LWSetStage.h"

#include "framework/core/JVEventManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void LWSetStage::describe(engine::TypeBuilder<LWSetStage>& b) { b.Field("Stage", &LWSetStage::Stage); }

void LWSetStage::OnEnter() {
    // With two arguments the second is the absolute stage; the first is not read.
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::ChangeStage, {0, Stage.Value()});
    Finish();
}

}  // namespace lockwyn
