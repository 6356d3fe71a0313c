// The level behaviours: keypad layouts and keys, the brush pool.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/object/World.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/TextMesh.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataTestSupport.h"
#include "game/flow/LevelManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/gameplay/levels/LV25js.h"
#include "game/gameplay/levels/LVnum.h"
#include "game/gameplay/levels/LevelBehaviours.h"
#include "game/gameplay/levels/Orn2DGrid.h"
#include "game/gameplay/levels/lv25hbPool.h"

namespace {

using namespace engine;
using lockwyn::NumItem;
using lockwyn::Orn2DGrid;

class LevelBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes();
        lockwyn::InstallLevelBehaviours();
        // The resource root is shared by the whole process, so the old one is kept for TearDown to
        // put back. Unloading after the switch keeps templates cached under another root from
        // being served here.
        m_OldRoot = Resources::Root();
        Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/game/levels");
        Resources::UnloadAll();
        Time::Reset();
    }
    void TearDown() override {
        World::Get().Clear();
        Resources::UnloadAll();
        Resources::SetRoot(m_OldRoot);
    }
    // One frame in fixed order: time moves first, pending starts run before the updates, and
    // destroyed objects are flushed last. Components that set themselves up on start need one call
    // before a test can look at them.
    void Frame() {
        Time::Advance(1.0f / 60);
        World::Get().RunStarts();
        World::Get().RunUpdates();
        World::Get().FlushDestroyed();
    }
    std::string m_OldRoot;
};

// The z value is compared with 0 more strictly than x and y, since the layouts and marks lie flat
// in the plane.
void ExpectAt(const Vector3& p, float x, float y, const std::string& what) {
    EXPECT_NEAR(p.x, x, 1e-4f) << what;
    EXPECT_NEAR(p.y, y, 1e-4f) << what;
    EXPECT_FLOAT_EQ(p.z, 0) << what;
}

TEST(Orn2DGridLayout, TwelveKeysInRowsOfThreeMakeFourRowsCentredOnTheGrid) {
    // Three columns with a step of 2 are centred at x -2, 0 and 2. Twelve keys fill four rows,
    // centred at y 3, 1, -1 and -3.
    const auto at = Orn2DGrid::GridLayout(12, 3, 2);
    ASSERT_EQ(at.size(), 12u);
    ExpectAt(at[0], -2, 3, "key 1: top left");
    ExpectAt(at[2], 2, 3, "key 3: end of the first row");
    ExpectAt(at[3], -2, 1, "key 4 starts the second row");
    ExpectAt(at[9], -2, -3, "key 10 starts the last row");
    ExpectAt(at[11], 2, -3, "key 12 ends it");
}

TEST(Orn2DGridLayout, TenKeysInRowsOfThreePutKeyTenAloneInTheFirstColumn) {
    // Ten keys still need four rows, so the top one lies at 1.5 * 1.5 = 2.25. The short last row
    // keeps the columns of the full ones and is not centred by itself.
    const auto at = Orn2DGrid::GridLayout(10, 3, 1.5f);
    ASSERT_EQ(at.size(), 10u);
    ExpectAt(at[0], -1.5f, 2.25f, "key 1");
    ExpectAt(at[8], 1.5f, -0.75f, "key 9 ends the third row");
    ExpectAt(at[9], -1.5f, -2.25f, "key 10, fourth row, first column");
}

TEST(Orn2DGridLayout, CircleStepsAreWholeDegreesCounterClockwiseFromTheXAxis) {
    const auto twelve = Orn2DGrid::CircleLayout(12, 2);
    ASSERT_EQ(twelve.size(), 12u);
    ExpectAt(twelve[0], 2, 0, "key 0 on the positive x axis");
    ExpectAt(twelve[3], 0, 2, "90 degrees after three steps of 30");
    // 360 / 7 is about 51.4 and is cut to 51, so key 6 stands at 6 * 51 = 306 degrees instead of
    // about 308.6, and the gap before key 0 is slightly wider than the others.
    const auto seven = Orn2DGrid::CircleLayout(7, 1);
    ASSERT_EQ(seven.size(), 7u);
    const double last = 6 * 51 * std::numbers::pi / 180;
    ExpectAt(seven[6], static_cast<float>(std::cos(last)), static_cast<float>(std::sin(last)), "key 6 at 306 degrees");
    // A count of zero has no step to compute and must give an empty layout.
    EXPECT_TRUE(Orn2DGrid::CircleLayout(0, 1).empty());
}

TEST_F(LevelBehavioursTest, GridClonesDigitKeysThenExtrasAndHidesTheSceneKey) {
    GameObject& pad = GameObject::Create("Pad");
    Orn2DGrid& grid = pad.AddComponent<Orn2DGrid>();
    GameObject& sample = GameObject::Create("Sample", &pad.transform());
    // The scale differs from 1 so that the check on the clones can tell whether they took it from
    // this key.
    sample.transform().SetLocalScale({0.8f, 0.8f, 1});
    GameObject& del = GameObject::Create("Delete", &pad.transform());
    grid.Num = 10;
    grid.tempObj = WeakRef<NumItem>(&sample.AddComponent<NumItem>());
    grid.tempPrefab = Resources::Load<ObjectTemplate>("Levels/Key");
    grid.ARRYBtn = {WeakRef<NumItem>(&del.AddComponent<NumItem>())};
    // MaxNum is the row length. The step between keys is CellWidth plus CellGap, 1.5 here.
    grid.MaxNum = 3;
    grid.CellWidth = 1;
    grid.CellGap = 0.5f;
    Frame();

    // Ten clones and the extra key make eleven, in four rows with the top at 2.25. Index 9 is
    // therefore the first column of the last row, and index 10, the Delete key, stands beside it
    // at x 0.
    ASSERT_EQ(grid.lis.size(), 11u);
    std::vector<std::string> names;
    for (auto& k : grid.lis) names.push_back(k->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Delete"}));
    NumItem& zero = *grid.lis[9].Get();
    EXPECT_EQ(zero.numValue, 0);
    EXPECT_EQ(zero.transform().Find("Label")->gameObject().GetComponent<TextMesh>()->text(), "0");
    EXPECT_EQ(zero.transform().parent(), &pad.transform());
    EXPECT_FLOAT_EQ(zero.transform().localScale().x, 0.8f) << "placed as the scene's key";
    ExpectAt(zero.transform().localPosition(), -1.5f, -2.25f, "key 10 of the grid");
    ExpectAt(del.transform().localPosition(), 0, -2.25f, "the extra key follows the digits");
    EXPECT_FALSE(sample.activeSelf());
}

TEST_F(LevelBehavioursTest, BrushPoolKeepsItsRadiusAndItsLimit) {
    GameObject& board = GameObject::Create("Board");
    // The board stands away from the origin so that world and local coordinates differ: a mark at
    // world x 1 has the local x -9.
    board.transform().SetPosition({10, 0, 0});
    lockwyn::lv25hbPool& pool = board.AddComponent<lockwyn::lv25hbPool>();
    // The pool is already reachable through Init before any frame has run.
    EXPECT_EQ(lockwyn::lv25hbPool::Init.Get(), &pool) << "the running level's pool";
    pool.m_prefab = Resources::Load<ObjectTemplate>("Levels/Mark");
    pool.MaxCount = 3;
    pool.radius = 0.5f;

    // Only the first call leaves a mark. The second lies at distance 0 and the third at about
    // 0.42, both inside the radius of 0.5. The fourth at exactly 0.5 is refused too, so a new mark
    // must be farther away than the radius.
    pool.InstanceBrush(1, 1);
    pool.InstanceBrush(1, 1);
    pool.InstanceBrush(1.3f, 1.3f);
    pool.InstanceBrush(1.5f, 1);  // exactly at the radius
    EXPECT_EQ(pool.PooNum(), 1);
    GameObject& mark = *pool.brushesPool[0].Get();
    ExpectAt(mark.transform().position(), 1, 1, "at the world point");
    EXPECT_EQ(mark.transform().parent(), &board.transform());
    EXPECT_NEAR(mark.transform().eulerAngles().z, 0, 1e-3f) << "unrotated";

    // These points are 1 apart, so the radius allows them all. The first two fill the pool to 3
    // and the last is refused by the limit alone.
    pool.InstanceBrush(2, 1);
    pool.InstanceBrush(3, 1);
    pool.InstanceBrush(4, 1);
    EXPECT_EQ(pool.PooNum(), 3) << "stops at MaxCount";
}

TEST_F(LevelBehavioursTest, TheBrushMarksUnderTheFingerOnlyOverTheItemsTriggers) {
    Screen::SetSize(640, 1136);
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    // The view is 2 * 5.68 = 11.36 units high on 1136 pixels, so 100 pixels make one unit.
    cam.AddComponent<Camera>().SetOrthographicSize(5.68f);
    lockwyn::lv25hbPool& pool = GameObject::Create("Board").AddComponent<lockwyn::lv25hbPool>();
    pool.m_prefab = Resources::Load<ObjectTemplate>("Levels/Mark");
    pool.MaxCount = 10;
    pool.radius = 0.1f;
    Collider2D& paper = GameObject::Create("Paper").AddComponent<BoxCollider2D>();
    Collider2D& wall = GameObject::Create("Wall").AddComponent<BoxCollider2D>();
    lockwyn::LV25js& brush = GameObject::Create("DragItem").AddComponent<lockwyn::LV25js>();
    auto item = std::make_shared<lockwyn::BagItemVo>();
    // The item's triggers are matched with the name of the touched object, here Paper.
    item->Triggers = {"Paper"};
    brush.SetBagItemVo(item);

    // The screen centre is (320, 568), so (420, 468) lies 100 pixels right of it and 100 below,
    // which is the world point (1, -1). BeginFrame has to follow Push for the brush to see the new
    // position.
    Input::Push({InputEvent::Kind::MouseMove, 0, {420, 468}, {}});
    Input::BeginFrame(1.0f / 60);
    // The trigger handler is called directly, so the test needs no physics step and the colliders
    // need not overlap the brush.
    brush.OnTriggerEnter2D(wall);
    EXPECT_EQ(pool.PooNum(), 0) << "not one of the item's triggers";
    brush.OnTriggerEnter2D(paper);
    ASSERT_EQ(pool.PooNum(), 1);
    ExpectAt(pool.brushesPool[0]->transform().position(), 1, -1, "the finger's world point");
    Input::Reset();
}

// Makes levels current without loading their scenes.
class NoScene : public lockwyn::LevelBaseCommand {
public:
    void CreateLevel() override {}
};

TEST_F(LevelBehavioursTest, LevelNumberShowsTheCurrentLevelsOrderPlusOne) {
    lockwyn_test::ReloadTable(lockwyn::LevelVoCfgMgr::SP(), lockwyn_test::kLevels);
    lockwyn::LevelManager::SP().Init(std::make_unique<NoScene>());
    Text& before = GameObject::Create("Before").AddComponent<Text>();
    before.SetText("?");
    // This label has to run its frame before CreateLevel is called, while no level is current.
    before.gameObject().AddComponent<lockwyn::LVnum>().text = WeakRef<Text>(&before);
    Frame();
    EXPECT_EQ(before.text(), "?") << "no current level: left as written";
    // The 4 expected below is the order of s3 in the level table, 3, plus one.
    lockwyn::LevelManager::SP().CreateLevel("s3");
    Text& label = GameObject::Create("Label").AddComponent<Text>();
    label.gameObject().AddComponent<lockwyn::LVnum>().text = WeakRef<Text>(&label);
    Frame();
    EXPECT_EQ(label.text(), "4");
}

}  // namespace
