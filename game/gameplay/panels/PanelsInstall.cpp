/*
 * Ties type-name strings to view classes in the component registry. For the settings and guide
 * views the string equals their TypeName and described name, so a rename must cover all three.
 */
#include "game/gameplay/panels/PanelsInstall.h"

#include "engine/reflect/ComponentRegistry.h"
#include "game/gameplay/panels/BagItemPanel.h"
#include "game/gameplay/panels/GuidePanel.h"
#include "game/gameplay/panels/SetUpPanel.h"
#include "game/gameplay/panels/YuanLiangPanel.h"

namespace lockwyn {

void InstallPanels() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Get();
    r.Register<SetUpPanel>("SetUpPanel");
    r.Register<BagItemPanel>("BagItemPanel");
    r.Register<GuidePanel>("GuidePanel");
    r.Register<YuanLiangPanel>("YuanLiangPanel");
}

}  // namespace lockwyn
