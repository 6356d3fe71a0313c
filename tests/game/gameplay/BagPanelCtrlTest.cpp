#include "GameplayFixture.h"
#include "game/gameplay/panels/BagItemPanelCtrl.h"

namespace gameplay_test {
namespace {

class BagTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        bag = &AddBag();
        itemPanel = &AddPanel<BagItemPanelCtrl>(LWUIConfig::BagItemPanel, "BagItemPanel");
        // Loaded beforehand, so the UI manager's own show after a load is not counted.
        Post(Jova::JVUIEvent::UICreate, {LWUIConfig::BagItemPanel});
    }
    // "2" when the slot shows that count, "" when its number is hidden.
    static std::string Shown(const BagItem& slot) {
        Transform* num = slot.transform().Find("Num");
        if (!num || !num->gameObject().activeSelf()) return "";
        return num->gameObject().GetComponent<Text>()->text();
    }
    void ClickOk() {
        ASSERT_NE(itemPanel->View(), nullptr);
        itemPanel->View()->okBtn.Get()->onClick().Invoke();
    }

    BagPanelCtrl* bag = nullptr;
    BagItemPanelCtrl* itemPanel = nullptr;
};

TEST_F(BagTest, ThreePickUpsInOneFrameShowThePanelOnceEachWithTheFirstThenOneAfterAnotherOnOk) {
    Post(LWEvent::PickUpItem, {1});
    Post(LWEvent::PickUpItem, {2});
    Post(LWEvent::PickUpItem, {3});
    EXPECT_TRUE(Recorded(Jova::JVUIEvent::UIShow).empty());  // a frame later
    Frame();
    const std::string data = Jova::JVUIEvent::UIUserData + ":5,item1";
    const std::string show = Jova::JVUIEvent::UIShow + ":5";
    EXPECT_EQ(Recorded(Jova::JVUIEvent::UIUserData), (Log{data, data, data}));
    EXPECT_EQ(Recorded(Jova::JVUIEvent::UIShow), (Log{show, show, show}));
    EXPECT_TRUE(bag->IsShowing());
    EXPECT_TRUE(itemPanel->View()->gameObject().activeInHierarchy());

    // Each OK puts the head into the bag and hides the panel; the next one shows a frame later.
    for (int next : {2, 3}) {
        events.clear();
        ClickOk();
        EXPECT_FALSE(itemPanel->IsShow());
        Frame();
        EXPECT_EQ(Recorded(Jova::JVUIEvent::UIUserData), (Log{Jova::JVUIEvent::UIUserData + ":5,item" + std::to_string(next)}));
        EXPECT_TRUE(itemPanel->IsShow());
    }
    events.clear();
    ClickOk();
    Frame();
    EXPECT_TRUE(Recorded(Jova::JVUIEvent::UIShow).empty());
    EXPECT_FALSE(bag->IsShowing());
    EXPECT_EQ(bag->SlotCount(), 3u);
    EXPECT_EQ(bag->QueueCount(), 0u);
    // Slots line up in pick-up order under the list's content.
    ASSERT_NE(bag->Slot(1), nullptr);
    Transform* content = bag->View()->ScrollView.Get()->content();
    EXPECT_EQ(bag->Slot(1)->transform().parent(), content);
    EXPECT_EQ(content->GetChild(2), &bag->Slot(3)->transform());
}

TEST_F(BagTest, AStackOfThreeSwallowsTheFourthAndShowsItsNumberFromTwo) {
    struct Step {
        int pile;
        const char* shown;
    };
    const Step steps[] = {{1, ""}, {2, "2"}, {3, "3"}, {3, "3"}};
    for (const Step& s : steps) {
        PickAndConfirm(2);
        BagItem* coin = bag->Slot(2);
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->PileNum(), s.pile);
        EXPECT_EQ(Shown(*coin), s.shown);
    }
    // An item that does not stack stays at one: the second is lost.
    PickAndConfirm(1);
    PickAndConfirm(1);
    EXPECT_EQ(bag->Slot(1)->PileNum(), 1);
    EXPECT_EQ(bag->SlotCount(), 2u);
}

TEST_F(BagTest, ARecipeOfOneAAndTwoBCombinesOnlyWhenTheLastIngredientArrives) {
    PickAndConfirm(4);  // one B
    PickAndConfirm(3);  // A: its recipe lacks the second B
    ASSERT_NE(bag->Slot(3), nullptr);
    EXPECT_EQ(bag->Slot(4)->PileNum(), 1);
    EXPECT_EQ(bag->QueueCount(), 0u);

    events.clear();
    Post(LWEvent::PickUpItem, {4});
    Frame();
    Post(LWEvent::BagAddItem);  // the second B: all three are used up, the whole is queued
    EXPECT_EQ(bag->Slot(3), nullptr);
    EXPECT_EQ(bag->Slot(4), nullptr);
    EXPECT_EQ(bag->SlotCount(), 0u);
    EXPECT_EQ(bag->QueueCount(), 1u);
    Frame();
    EXPECT_EQ(Last(Jova::JVUIEvent::UIUserData), Jova::JVUIEvent::UIUserData + ":5,item5");
    Post(LWEvent::BagAddItem);
    ASSERT_NE(bag->Slot(5), nullptr);
    EXPECT_EQ(bag->Slot(5)->PileNum(), 1);
}

TEST_F(BagTest, IdsTheTablesDoNotHoldChangeNothing) {
    PickAndConfirm(1);
    events.clear();
    Post(LWEvent::PickUpItem, {42});
    Frame();
    EXPECT_EQ(bag->QueueCount(), 0u);
    EXPECT_TRUE(Recorded(Jova::JVUIEvent::UIShow).empty());

    // Recipe 2 makes item 99, which no table holds: the ingredient is not used up.
    PickAndConfirm(6);
    ASSERT_NE(bag->Slot(6), nullptr);
    EXPECT_EQ(bag->Slot(6)->PileNum(), 1);
    EXPECT_EQ(bag->QueueCount(), 0u);

    events.clear();
    Post(OrnEvent::PickGOItem, {42});
    EXPECT_TRUE(Recorded(Jova::JVUIEvent::UIShow).empty());
    Post(LWEvent::DeleteItem, {42, true});
    Post(LWEvent::BagItemDrop, {true});  // nothing is being dragged
    EXPECT_EQ(bag->SlotCount(), 2u);
}

TEST_F(BagTest, AFinalPieceNeverEntersTheBagButGoesToTheWinAndPickPanels) {
    PickAndConfirm(1);
    events.clear();
    Post(LWEvent::PickUpItem, {5});
    Frame();
    Post(LWEvent::BagAddItem);
    EXPECT_EQ(bag->SlotCount(), 0u);
    EXPECT_EQ(bag->QueueCount(), 0u);
    EXPECT_EQ(Recorded(OrnEvent::PickGOItem), (Log{std::string(OrnEvent::PickGOItem) + ":7"}));
    EXPECT_EQ(Recorded(Jova::JVUIEvent::UIUserData),
              (Log{Jova::JVUIEvent::UIUserData + ":5,item5", Jova::JVUIEvent::UIUserData + ":3,data",
                   Jova::JVUIEvent::UIUserData + ":10,item7"}));
    EXPECT_EQ(Last(Jova::JVUIEvent::UIShow), Jova::JVUIEvent::UIShow + ":10");
}

// A drag takes one item off the slot; the drop, or a DeleteItem while it runs, settles it.
TEST_F(BagTest, DragAndDropSettleThePile) {
    struct Case {
        const char* what;
        int pile;
        const char* during;  // "", "delete one", "delete all"
        bool dropUsesUp;
        int pileAfter;        // -1: the slot is gone
    };
    const Case cases[] = {
        {"the only item, not used", 1, "", false, 1},
        {"the only item, used up", 1, "", true, -1},
        {"one of three, used up", 3, "", true, 2},
        {"one of three, not used", 3, "", false, 3},
        {"delete one during the drag uses the dragged one", 2, "delete one", false, 1},
        {"delete one during the drag, then a using drop", 2, "delete one", true, 1},
        {"delete all during the drag", 3, "delete all", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.pile; ++i) PickAndConfirm(2);
        BagItem* coin = bag->Slot(2);
        ASSERT_NE(coin, nullptr);
        WeakRef<BagItem> ref(coin);

        Post(LWEvent::BagDragItem, {coin});
        EXPECT_EQ(bag->DragItem(), coin);
        EXPECT_EQ(coin->State(), 1);
        EXPECT_EQ(coin->PileNum(), c.pile - 1);
        EXPECT_EQ(coin->gameObject().activeSelf(), c.pile > 1);  // the last one leaves an empty slot hidden

        if (std::string(c.during) == "delete one") Post(LWEvent::DeleteItem, {2, false});
        if (std::string(c.during) == "delete all") Post(LWEvent::DeleteItem, {2, true});
        Post(LWEvent::BagItemDrop, {c.dropUsesUp});
        EXPECT_EQ(bag->DragItem(), nullptr);
        if (c.pileAfter < 0) {
            EXPECT_EQ(ref.GetAlive(), nullptr);
            EXPECT_EQ(bag->Slot(2), nullptr);
        } else {
            ASSERT_NE(ref.GetAlive(), nullptr);
            EXPECT_EQ(coin->PileNum(), c.pileAfter);
            EXPECT_TRUE(coin->gameObject().activeSelf());
            if (!*c.during) {
                EXPECT_EQ(coin->State(), 0);
            }
            Post(LWEvent::DeleteItem, {2, true});
        }
        Frame();
        EXPECT_EQ(bag->SlotCount(), 0u);
    }
}

TEST_F(BagTest, TheBagStartsEmptyWithEachLevelAndIgnoresPickUpsBetweenLevels) {
    PickAndConfirm(1);
    Post(LWEvent::PickUpItem, {2});
    Frame();
    EXPECT_EQ(bag->QueueCount(), 1u);
    Destroy(&bag->View()->gameObject());  // the level scene goes away
    Frame();
    EXPECT_EQ(bag->View(), nullptr);
    EXPECT_EQ(bag->SlotCount(), 0u);
    EXPECT_EQ(bag->QueueCount(), 0u);
    EXPECT_FALSE(bag->IsShowing());

    Post(LWEvent::PickUpItem, {3});
    EXPECT_EQ(bag->QueueCount(), 0u);
    ASSERT_NE(InstantiateResource("BagPanel", &canvas->transform()), nullptr);  // the next level
    EXPECT_NE(bag->View(), nullptr);
    PickAndConfirm(1);
    EXPECT_EQ(bag->SlotCount(), 1u);
}

}  // namespace
}  // namespace gameplay_test
