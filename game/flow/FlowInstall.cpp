/*
 * Fills the engine's component registry with the level flow's components, pairing each C++ type
 * with the string that scenes and templates use for it. It holds no state of its own; everything
 * goes into the shared registry.
 */
#include "game/flow/FlowInstall.h"

#include "engine/reflect/ComponentRegistry.h"
#include "game/flow/LWFsmController.h"
#include "game/flow/LWStageTransitionDefault.h"
#include "game/flow/LWStageTransitionFSM.h"
#include "game/flow/LevelScene.h"
#include "game/flow/frontend/LevelChangeScene.h"
#include "game/flow/frontend/NumStageItem.h"
#include "game/flow/frontend/StageScene.h"
#include "game/flow/frontend/Welcome.h"
#include "game/flow/frontend/ZhangjieBtn.h"
#include "game/flow/frontend/test.h"

namespace lockwyn {

void InstallFlow() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    // These strings are the lookup names, so renaming a class here without keeping its string
    // would break the scenes and templates that mention it.
    registry.Register<LevelScene>("LevelScene");
    registry.Register<LWStageTransitionDefault>("LWStageTransitionDefault");
    registry.Register<LWStageTransitionFSM>("LWStageTransitionFSM");
    registry.Register<LWFsmController>("LWFsmController");
    registry.Register<Welcome>("Welcome");
    registry.Register<StageScene>("StageScene");
    registry.Register<ZhangjieBtn>("ZhangjieBtn");
    registry.Register<LevelChangeScene>("LevelChangeScene");
    registry.Register<NumStageItem>("NumStageItem");
    registry.Register<test>("test");
}

}  // namespace lockwyn
