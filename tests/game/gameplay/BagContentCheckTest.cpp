/*
 * The test runs the bag content check over a small data folder and compares the reported errors
 * with the full expected list. Item ids are found in a graph asset, in a scene variable that feeds
 * an action, and in a graph written inline in a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentErrors.h"
#include "engine/fsm/Graph.h"
#include "engine/fsm/Register.h"
#include "engine/resource/Resources.h"
#include "game/gameplay/actions/ItemAndStateActions.h"
#include "game/gameplay/bag/BagContentCheck.h"

namespace gameplay_test {
namespace {

// tests/data/game/bag/check: items 1 to 3, a graph asset handing out 55, a scene giving 66
// through a variable and deleting 44. (Its broken recipes are the table check's.)
TEST(BagContentCheck, ReportsEveryItemIdTheTablesDoNotHoldWithItsPlace) {
    const std::string dir = LOCKWYN_TEST_DATA_DIR "/game/bag/check";
    // The FSM types and the item actions are registered before the check, since it has to
    // recognise those actions in the graphs it reads.
    engine::fsm::RegisterFsmTypes();
    lockwyn::InstallItemAndStateActions();
    engine::Resources::SetRoot(dir);
    engine::Resources::UnloadAll();
    engine::fsm::ClearGraphCache();
    engine::ContentReport report;
    std::vector<std::string> found;
    {
        // The errors are copied into plain strings while the collector is still alive, because it
        // ends with this block.
        engine::ContentErrorCollector collector;
        lockwyn::CheckBagContent(dir, report);
        for (const engine::ContentError& e : collector.errors())
            found.push_back(e.file.substr(e.file.rfind('/') + 1) + " " + e.path + ": " + e.message);
    }
    engine::fsm::ClearGraphCache();
    // Sorting makes the comparison independent of the order in which the files are visited.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
        "Give.json /states/1/actions/0/ItemID: LWPickUpItem.ItemID: item 55 is not in Configs/BagItemCfg",
        "Room.json /objects/0/components/0/variables/itemId: LWPickUpItem.ItemID: item 66 is not in Configs/BagItemCfg",
        "Room.json /objects/2/children/0/components/0/inline/states/0/actions/0/itemID: LWDeleteBagItem.itemID: item 44 is not in Configs/BagItemCfg",
    }));
    EXPECT_GE(report.filesChecked, 1);
}

}  // namespace
}  // namespace gameplay_test
