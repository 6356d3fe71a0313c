/*
 * Binds the bag's component classes to the strings that their TypeName and describe also give, so
 * a renamed class must change in all three places.
 */
#include "game/gameplay/bag/BagInstall.h"

#include "engine/reflect/ComponentRegistry.h"
#include "game/gameplay/bag/BagContentCheck.h"
#include "game/gameplay/bag/BagItem.h"
#include "game/gameplay/bag/BagPanel.h"
#include "game/gameplay/bag/LWItemDragEntry.h"
#include "game/gameplay/bag/LWItemDragTriggerAnimate.h"
#include "game/gameplay/bag/LWItemDropComponent.h"
#include "game/gameplay/bag/OrnItemDragTrigger.h"
#include "game/gameplay/bag/OrnItemDragTrigger22.h"

namespace lockwyn {

void InstallBag() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Get();
    r.Register<BagItem>("BagItem");
    r.Register<BagPanel>("BagPanel");
    r.Register<LWItemDragEntry>("LWItemDragEntry");
    r.Register<LWItemDropComponent>("LWItemDropComponent");
    // The base class can be used as a component too: its enter and exit hooks do nothing, but it
    // still keeps the 2D raycaster from stopping at the drag entry.
    r.Register<LWItemDragTriggerBase>("LWItemDragTriggerBase");
    r.Register<LWItemDragTriggerAnimate>("LWItemDragTriggerAnimate");
    r.Register<OrnItemDragTrigger>("OrnItemDragTrigger");
    r.Register<OrnItemDragTrigger22>("OrnItemDragTrigger22");
    RegisterBagContentCheck();
}

}  // namespace lockwyn
