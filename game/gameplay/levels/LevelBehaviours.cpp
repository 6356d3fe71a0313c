/*
 * Enters the level components in the registry under their own class names. Orn2DGrid works with
 * NumItem and LV25js with lv25hbPool, so each pair has to stay registered together for its level
 * to work. A new level component needs its own line here.
 */
#include "game/gameplay/levels/LevelBehaviours.h"

#include "engine/reflect/ComponentRegistry.h"
#include "game/gameplay/levels/AchFall.h"
#include "game/gameplay/levels/HideSelfScript.h"
#include "game/gameplay/levels/LV25js.h"
#include "game/gameplay/levels/LVnum.h"
#include "game/gameplay/levels/NumItem.h"
#include "game/gameplay/levels/Orn2DGrid.h"
#include "game/gameplay/levels/lv25hbPool.h"

namespace lockwyn {

void InstallLevelBehaviours() {
    auto& components = engine::ComponentRegistry::Get();
    components.Register<lv25hbPool>("lv25hbPool");
    components.Register<LVnum>("LVnum");
    components.Register<LV25js>("LV25js");
    components.Register<NumItem>("NumItem");
    components.Register<Orn2DGrid>("Orn2DGrid");
    components.Register<HideSelfScript>("HideSelfScript");
    components.Register<AchFall>("AchFall");
}

}  // namespace lockwyn
