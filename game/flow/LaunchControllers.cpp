/*
 * Builds the launch's panel controllers from a table that pairs each UI id with a factory.
 * RegisterLaunchControllers walks the table, gives each factory the UIConfig record for its id and
 * passes the new controller to the UI manager. The order is also available as a plain list of ids.
 */
#include "game/flow/LaunchControllers.h"

#include <array>

#include "framework/ui/JVUIMananger.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/flow/registries/OrnUIConfig.h"
#include "game/flow/registries/UIConfig.h"
#include "game/gameplay/bag/BagPanelCtrl.h"
#include "game/gameplay/hud/GameUICtrl.h"
#include "game/gameplay/panels/AnswerPanelCtrl.h"
#include "game/gameplay/panels/BagItemPanelCtrl.h"
#include "game/gameplay/panels/GameLosePanelCtrl.h"
#include "game/gameplay/panels/GameWinPanelCtrl.h"
#include "game/gameplay/panels/GuidePanelCtrl.h"
#include "game/gameplay/panels/SetUpPanelCtrl.h"
#include "game/gameplay/panels/TipPanelCtrl.h"
#include "game/gameplay/panels/YuanLiangPanelCtrl.h"

namespace lockwyn {

namespace {

// Names the same ten ids in the same order as the table in LaunchControllers, so a change to one
// belongs in the other too. The array size is explicit: removing an id without lowering it would
// leave a trailing 0 in the list.
constexpr std::array<int, 10> kOrder = {
    LWUIConfig::GameUI,       LWUIConfig::BagPanel,  LWUIConfig::GameWinPanel, LWUIConfig::GameLosePanel,
    LWUIConfig::BagItemPanel, LWUIConfig::TipPanel,  LWUIConfig::SetUpPanel,   LWUIConfig::AnswerPanel,
    LWUIConfig::GuidePanel,   OrnUIConfig::PickGOPanel,
};

// One instantiation per controller type gives every table entry the same signature, whatever class
// it creates.
template <class TCtrl>
std::unique_ptr<Jova::JVUIBaseCtrl> make(const Jova::JVUIVo& vo) {
    return std::make_unique<TCtrl>(vo);
}

}  // namespace

std::span<const int> LaunchControllerOrder() { return kOrder; }

// The table is built on the first call and kept for the program's lifetime, so the returned
// reference and spans over it stay valid.
const std::vector<LaunchController>& LaunchControllers() {
    // The HUD, result, tip and answer panels live in game/gameplay/hud and panels; the bag and
    // its item, settings, guide and pick panels in game/gameplay/bag and panels.
    static const std::vector<LaunchController> table = {
        {LWUIConfig::GameUI, make<GameUICtrl>},
        {LWUIConfig::BagPanel, make<BagPanelCtrl>},
        {LWUIConfig::GameWinPanel, make<GameWinPanelCtrl>},
        {LWUIConfig::GameLosePanel, make<GameLosePanelCtrl>},
        {LWUIConfig::BagItemPanel, make<BagItemPanelCtrl>},
        {LWUIConfig::TipPanel, make<TipPanelCtrl>},
        {LWUIConfig::SetUpPanel, make<SetUpPanelCtrl>},
        {LWUIConfig::AnswerPanel, make<AnswerPanelCtrl>},
        {LWUIConfig::GuidePanel, make<GuidePanelCtrl>},
        {OrnUIConfig::PickGOPanel, make<YuanLiangPanelCtrl>},
    };
    return table;
}

void RegisterLaunchControllers(std::span<const LaunchController> table) {
    // The factory returns a unique_ptr, so ownership of the controller moves into the
    // RegisterUICtrl call.
    for (const LaunchController& entry : table)
        Jova::JVUIMananger::SP().RegisterUICtrl(entry.id, entry.make(UIConfig::GetJVUIVo(entry.id)));
}

}  // namespace lockwyn
