/*
 * Makes the launcher, the bag slot and the drop target known to the component registry;
 * ShowcaseDragEntry is not among them, as StartDrag adds it in code.
 */
#include "framework/ui/showcase/ShowcaseComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "framework/ui/showcase/ShowcaseBag.h"
#include "framework/ui/showcase/ShowcaseLauncher.h"

namespace Jova {

void RegisterShowcaseComponents() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Get();
    r.Register<ShowcaseLauncher>("ShowcaseLauncher");
    r.Register<ShowcaseBagSlot>("ShowcaseBagSlot");
    r.Register<ShowcaseDropTarget>("ShowcaseDropTarget");
}

}  // namespace Jova
