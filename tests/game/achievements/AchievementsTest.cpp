// Achievements: the manager's record, the unlock actions, the achievement scene and card.
#include "engine/fsm/FsmTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/render/ProjectSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/TextMesh.h"
#include "engine/resource/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/JVEventTriggerListener.h"
#include "game/achievements/AchievementCard.h"
#include "game/achievements/AchievementItem.h"
#include "game/achievements/AchievementMgr.h"
#include "game/achievements/AchievementScene.h"
#include "game/achievements/Achievements.h"
#include "game/data/UserDataTestSupport.h"
#include "game/data/tables/AchievementVoCfgMgr.h"
#include "game/flow/LevelManager.h"
#include "game/flow/registries/LWEvent.h"

namespace {

using namespace fsmtest;
using lockwyn::AchievementMgr;
using lockwyn::AchievementScene;
using lockwyn_test::ProgressFixture;

// The rows are deliberately out of ID order, so a lookup has to go by ID and not by position. IDs
// 77 and 99 are left out because tests use them as achievements the table doesn't know.
constexpr const char* kAchievements = R"([{"ID": 5, "Path": "Ach/a5"}, {"ID": 3, "Path": "Ach/a3"},
    {"ID": 1, "Path": "Ach/a1"}, {"ID": 2, "Path": "Ach/a2"}, {"ID": 4, "Path": "Ach/a4"}, {"ID": 6, "Path": "Ach/a6"}])";

// Runs achievements end to end: a test posts an ID on the bus, the manager adds it to the player's
// progress and keeps its table row as the pending record. Held and PendingID read those two
// results separately, since one can change without the other.
class AchievementsTest : public FsmTest {
protected:
    // Order matters here. The old resource root is saved before it is replaced, and UnloadAll then
    // drops whatever was cached under it, so that paths resolve in the test data. The progress and
    // the table are filled before the manager is initialised.
    void SetUp() override {
        FsmTest::SetUp();
        RegisterEngineTypes();
        m_OldRoot = Resources::Root();
        Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/game/achievements");
        Resources::UnloadAll();
        env = std::make_unique<ProgressFixture>(lockwyn::LWLevelAddType::NextLevel);
        Progress().Init();
        lockwyn_test::ReloadTable(lockwyn::AchievementVoCfgMgr::SP(), kAchievements);
        lockwyn::InstallAchievements();
        AchievementMgr::SP().Init();
        // The manager is a singleton that outlives each test, so a pending record left by an
        // earlier one is cleared; PendingID then starts at -1.
        AchievementMgr::SP().ResetAchievementVo();
    }
    // Tweens are killed before the world is cleared, so none is left running on an object that is
    // gone. The base class is torn down last, mirroring SetUp.
    void TearDown() override {
        Tween::KillAll();
        World::Get().Clear();
        env.reset();
        Resources::UnloadAll();
        Resources::SetRoot(m_OldRoot);
        FsmTest::TearDown();
    }
    static lockwyn::LWUserDataManager& Progress() { return ProgressFixture::Progress(); }
    // Listeners run before ExecuteEvent returns, which is why tests can check Held straight after
    // a post without running a frame.
    void Post(int id) { env->Bus().ExecuteEvent(lockwyn::LWEvent::Achievement, {id}); }
    // Counts entries instead of testing for presence, so an ID recorded twice shows as 2.
    int Held(int id) const {
        const auto& list = Progress().Data().Achievements;
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    // Only looks at the pending record, whereas GetAchievementVo also takes it away. No table row
    // has the ID -1, so -1 can stand for nothing pending.
    int PendingID() const {
        const auto& vo = AchievementMgr::SP().pending();
        return vo ? vo->ID : -1;
    }

    std::unique_ptr<ProgressFixture> env;
    std::string m_OldRoot;
};

TEST_F(AchievementsTest, ANewAchievementIsRecordedOnceAndItsRecordHandedOutOnce) {
    Post(3);
    EXPECT_EQ(Held(3), 1);
    env->Frame();
    // A frame has to pass before the save text is read. If nothing was saved, value_or turns that
    // into a failed search instead of an exception.
    EXPECT_NE(ProgressFixture::SaveText().value_or("").find("\"Achievements\":[3]"), std::string::npos) << "and saved";
    Post(3);
    EXPECT_EQ(Held(3), 1) << "an achievement already held is ignored";
    auto vo = AchievementMgr::SP().GetAchievementVo();
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->ID, 3);
    EXPECT_EQ(vo->Path, "Ach/a3");
    EXPECT_FALSE(AchievementMgr::SP().GetAchievementVo()) << "handed out once";

    // 5 is new and becomes pending; 3 is already held, so it is ignored before the pending record
    // is touched. 99 is new but has no row, so its empty lookup result replaces 5.
    Post(5);
    Post(3);
    EXPECT_EQ(PendingID(), 5) << "a held one doesn't replace the pending record";
    Post(99);
    EXPECT_EQ(Held(99), 1) << "an ID the table lacks is still recorded";
    EXPECT_EQ(PendingID(), -1) << "and the pending record is dropped";
}

// With 2 already held, Ask sends YES and the machine rests in Yes without visiting Unlock. The
// second half takes the other branch with an ID not yet held.
TEST_F(AchievementsTest, TheActionsAnnounceAndBranchOnTheProgress) {
    Post(2);
    GameObject& go = GameObject::Create("Marker");
    FsmComponent& f = AddFsm(go, R"({"variables": {"id": {"type": "int", "value": 2}}, "states": [
        {"name": "Ask", "actions": [{"action": "OrnAchievementIsUnLock", "achID": {"var": "id"}, "IsTrue": "YES", "IsFalse": "NO"}],
         "transitions": {"YES": "Yes", "NO": "Unlock"}},
        {"name": "Unlock", "actions": [{"action": "LWAchievement", "AchievementID": {"var": "id"}}], "transitions": {"FINISHED": "Ask"}},
        {"name": "Yes"}]})");
    Frame();
    EXPECT_EQ(f.activeStateName(), "Yes");
    f.FindVariable("id")->SetInt(4);
    // The whole loop runs inside this call: Ask finds 4 missing and sends NO, Unlock posts it and
    // finishes, and Ask now finds it held and sends YES. No frame is needed in between.
    f.SetState("Ask");
    EXPECT_EQ(Held(4), 1) << "announced, recorded, and asked again";
    EXPECT_EQ(f.activeStateName(), "Yes");
    EXPECT_EQ(PendingID(), 4);
}

// Makes levels current without loading their scenes.
class NoAchievementScene : public lockwyn::LevelBaseCommand {
public:
    void CreateLevel() override {}
};

// A level's marker, over the game's own animator controller and star.
class UnlockTest : public AchievementsTest {
protected:
    // The base SetUp points resources at the test data, so the root is switched again afterwards
    // and the cache emptied once more. The achievement table loaded by the base stays in use.
    void SetUp() override {
        AchievementsTest::SetUp();
        Resources::SetRoot(LOCKWYN_ASSETS_DIR);
        Resources::UnloadAll();
        ProjectSettings::Load(LOCKWYN_ASSETS_DIR "/ProjectSettings.json");
        lockwyn::LevelManager::SP().Init(std::make_unique<NoAchievementScene>());
        lockwyn::LevelManager::SP().CreateLevel("s3");  // Order 3: achievement 4
        // The counter listens beside the manager, so announcements and records can be told apart:
        // two taps give 2 posts but only one held entry.
        env->Bus().AddEvent(lockwyn::LWEvent::Achievement, Jova::JVEventHandler::Functor(&m_Count), this);
    }
    void TearDown() override {
        ProjectSettings::Reset();
        AchievementsTest::TearDown();
    }
    // With true the action unlocks as soon as the state starts; with false it waits for a tap. GOT
    // has no transition in this machine, so sending it leaves the state in Wait, while LEAVE is
    // the way out.
    FsmComponent& Marker(bool isNotClick) {
        marker = &GameObject::Create("Marker");
        marker->AddComponent<SpriteRenderer>();
        return AddFsm(*marker, std::string(R"({"states": [{"name": "Wait", "actions": [{"action": "OrnUnLockAch", "m_event": "GOT", "IsNotClick": )") +
                                   (isNotClick ? "true" : "false") + R"(}], "transitions": {"LEAVE": "Away"}}, {"name": "Away"}]})");
    }
    // Calls the listener directly, with no raycast or input event. The listener is put on the
    // marker by the waiting action, so a frame must have run after Marker(false) before this is
    // called.
    void Click() {
        PointerEventData data(nullptr);
        marker->GetComponent<Jova::JVEventTriggerListener>()->OnPointerClick(data);
    }
    // A destroyed child stays in the hierarchy until the frame's cleanup, so it is skipped.
    // Otherwise two taps within one frame would count the replaced star as well.
    int Stars() const {
        int n = 0;
        for (int i = 0; i < marker->transform().childCount(); ++i)
            if (!marker->transform().GetChild(i)->gameObject().IsDestroyed()) ++n;
        return n;
    }

    struct Counter {
        int posts = 0;
        void operator()(std::string_view, const Jova::JVEventArgs&) { ++posts; }
    } m_Count;
    GameObject* marker = nullptr;
};

TEST_F(UnlockTest, AMarkerWhoseAchievementIsHeldIsSwitchedOffAndPostsNothing) {
    // Written straight into the progress, past the bus, so any post counted later could only come
    // from the marker itself.
    Progress().SetAchievement(4);
    Marker(true);
    Frame();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(m_Count.posts, 0);
    EXPECT_EQ(marker->GetComponent<Animator>(), nullptr);
}

TEST_F(UnlockTest, UnlockingAtOncePlaysTheAnimationWithTheStarAndAnnouncesTheLevelsAchievement) {
    FsmComponent& f = Marker(true);
    Frame();
    EXPECT_EQ(m_Count.posts, 1);
    EXPECT_EQ(Held(4), 1);
    Animator* a = marker->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("unlock"));
    ASSERT_EQ(Stars(), 1);
    EXPECT_EQ(marker->transform().GetChild(0)->name(), "star");
    EXPECT_EQ(f.activeStateName(), "Wait") << "m_event is for a tap only";
    Animator::UpdateAll(1.3f, 1.3f);
    EXPECT_FLOAT_EQ(marker->GetComponent<SpriteRenderer>()->color().a, 0) << "faded out";
}

TEST_F(UnlockTest, EachTapUnlocksAgainButTheManagerRecordsOnce) {
    Marker(false);
    Frame();
    EXPECT_EQ(m_Count.posts, 0) << "waits for a tap";
    EXPECT_TRUE(marker->GetComponent<Jova::JVEventTriggerListener>()->RaycasetValid);
    // Tapped twice while an event with no transition keeps the state.
    Click();
    Click();
    EXPECT_EQ(m_Count.posts, 2);
    EXPECT_EQ(Held(4), 1);
    EXPECT_EQ(PendingID(), 4);
    EXPECT_EQ(Stars(), 1) << "the second star replaces the first";
}

TEST_F(UnlockTest, ATapAfterTheStateIsLeftDoesNothing) {
    FsmComponent& f = Marker(false);
    Frame();
    f.SendEvent("LEAVE");
    // Click dereferences the listener, so the component is still on the marker after the state is
    // left; what must have stopped is the action's response to it.
    Click();
    EXPECT_EQ(m_Count.posts, 0);
    EXPECT_EQ(Held(4), 0);
}

TEST(AchievementSceneText, CountsShowWithTwoDigits) {
    EXPECT_EQ(AchievementScene::CountText(0), "00");
    EXPECT_EQ(AchievementScene::CountText(7), "07");
    EXPECT_EQ(AchievementScene::CountText(12), "12");
    EXPECT_EQ(AchievementScene::GravityOf({0.5f, -1, 0}).x, 0.5f * 9.8f);
    EXPECT_EQ(AchievementScene::GravityOf({0.5f, -1, 0}).y, -9.8f);
}

// Six IDs are held but 77 has no row, so five are counted and five drops fall. Prefabs repeat A,
// B, C, A, B while parents go back and forth as P0, P1, P2, P1, P0. That gives AB under P0, BA
// under P1 and C under P2.
TEST_F(AchievementsTest, TheSceneCountsAndDropsInTurnUnderParentsBackAndForth) {
    for (int id : {1, 2, 3, 4, 6, 77}) Progress().SetAchievement(id);  // 77: not in the table
    GameObject& root = GameObject::Create("Scene");
    AchievementScene& scene = root.AddComponent<AchievementScene>();
    TextMesh& count = GameObject::Create("Count").AddComponent<TextMesh>();
    scene.m_text = WeakRef<TextMesh>(&count);
    std::vector<GameObject*> parents;
    for (const char* name : {"P0", "P1", "P2"}) {
        parents.push_back(&GameObject::Create(name));
        scene.m_root.emplace_back(&parents.back()->transform());
    }
    for (const char* t : {"Drops/A", "Drops/B", "Drops/C"}) scene.m_Prefab.push_back(Resources::Load<ObjectTemplate>(t));
    // Joins the child names in sibling order, so the text shows which drops a parent got and also
    // the order they arrived in.
    auto children = [&](int p) {
        std::string names;
        for (int i = 0; i < parents[p]->transform().childCount(); ++i) names += parents[p]->transform().GetChild(i)->name();
        return names;
    };
    auto drops = [&] { return parents[0]->transform().childCount() + parents[1]->transform().childCount() + parents[2]->transform().childCount(); };

    Frame();
    EXPECT_EQ(scene.achCount, 5);
    EXPECT_EQ(count.text(), "05");
    EXPECT_EQ(drops(), 1) << "the first at once";
    Frames(6);
    EXPECT_EQ(drops(), 1);
    Frames(8);
    EXPECT_EQ(drops(), 2) << "the next after 0.2 seconds";
    Frames(60);
    EXPECT_EQ(children(0), "AB");
    EXPECT_EQ(children(1), "BA");
    EXPECT_EQ(children(2), "C");
    EXPECT_EQ(Physics2D::gravity().y, -9.8f) << "a device held upright";
}

TEST_F(AchievementsTest, GravityFollowsTheAccelerationReadingEachFrameUntilTheSceneEnds) {
    // Differs slightly from the 9.8 the scene multiplies by, so the last checks can tell the
    // restored gravity from one the scene computed.
    Physics2D::SetGravity({0, -9.81f});
    GameObject& scene = GameObject::Create("Scene");
    scene.AddComponent<AchievementScene>();
    Input::Push({InputEvent::Kind::Acceleration, 0, {}, {0.5f, -1, 0}});
    // Pushed events take effect at BeginFrame, so it comes between the push and the frame that
    // reads them. The reading 0.5 then gives 0.5 * 9.8 = 4.9.
    Input::BeginFrame(1.0f / 60);
    Frame();
    EXPECT_FLOAT_EQ(Physics2D::gravity().x, 4.9f);
    EXPECT_FLOAT_EQ(Physics2D::gravity().y, -9.8f);
    // The acceleration reading is still (0.5, -1), yet the result is (-9.8, 0): a held arrow key
    // replaces the reading and isn't added to it.
    Input::Push({InputEvent::Kind::KeyDown, static_cast<int>(KeyCode::Left), {}, {}});
    Input::BeginFrame(1.0f / 60);
    Frame();
    EXPECT_FLOAT_EQ(Physics2D::gravity().x, -9.8f) << "an arrow key tilts a desktop";
    EXPECT_FLOAT_EQ(Physics2D::gravity().y, 0);
    Input::Reset();
    Destroy(&scene);
    // Destruction is carried out during the frame, so gravity is given back only once this has
    // run.
    Frame();
    EXPECT_FLOAT_EQ(Physics2D::gravity().y, -9.81f) << "given back when the scene ends";
    EXPECT_FLOAT_EQ(Physics2D::gravity().x, 0);
}

TEST_F(AchievementsTest, TheCardSlidesInWithThePendingPictureOrStaysWhereItWas) {
    auto card = [](float x) -> std::pair<lockwyn::AchievementCard*, Image*> {
        GameObject& go = GameObject::Create("Card", nullptr, true);
        go.transform().SetLocalPosition({x, 0, 0});
        GameObject& pic = GameObject::Create("Picture", &go.transform(), true);
        Image& img = pic.AddComponent<Image>();
        // Switched off at first so that the later check proves the card turns it on, even when
        // nothing is pending.
        img.SetRaycastTarget(false);
        auto& c = go.AddComponent<lockwyn::AchievementCard>();
        c.m_Img = WeakRef<Image>(&img);
        return {&c, &img};
    };
    auto [idle, idleImg] = card(100);
    Frame();
    Tween::Update(1, 1);
    EXPECT_FLOAT_EQ(idle->transform().localPosition().x, 100) << "nothing pending: it stays";
    EXPECT_TRUE(idleImg->raycastTarget());
    auto* listener = idleImg->gameObject().GetComponent<Jova::JVEventTriggerListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->OnClick.Count(), 1u) << "its tap still opens the scene";

    Post(3);
    // A second card is needed because the first has already started and found nothing. The post
    // comes before the frame in which this one starts, since that is when it takes the record.
    auto [shown, shownImg] = card(100);
    Frame();
    EXPECT_FALSE(AchievementMgr::SP().pending()) << "taken by the card";
    ASSERT_TRUE(shownImg->overrideSprite());
    EXPECT_EQ(shownImg->overrideSprite()->name, "a3");
    Tween::Update(0.04f, 0.04f);
    EXPECT_FLOAT_EQ(shown->transform().localPosition().x, 100) << "after its delay";
    // 40 steps of 1/60 add about 0.67 seconds, enough to pass the delay and finish the slide from
    // 100 to -165.
    for (int i = 0; i < 40; ++i) Tween::Update(1.0f / 60, 1.0f / 60);
    EXPECT_FLOAT_EQ(shown->transform().localPosition().x, -165);
}

// The same item is taken from locked to unlocked, so the second call must undo the tint and the
// mask left by the first. Both calls apply at once, without a frame.
TEST_F(AchievementsTest, AnItemWithoutAPictureLooksLocked) {
    GameObject& go = GameObject::Create("Item", nullptr, true);
    Image& img = go.AddComponent<Image>();
    GameObject& mask = GameObject::Create("Mask", &go.transform(), true);
    Image& maskImg = mask.AddComponent<Image>();
    auto& item = go.AddComponent<lockwyn::AchievementItem>();
    item.m_Img = WeakRef<Image>(&img);
    item.m_Mask = WeakRef<Component>(&maskImg);
    item.m_DisableColor = Color{0.3f, 0.3f, 0.3f, 1};
    item.SetAchievementImage("");
    EXPECT_EQ(img.sprite(), nullptr);
    EXPECT_EQ(img.color(), (Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_TRUE(maskImg.enabled());
    item.SetAchievementImage("Ach/a3");
    ASSERT_TRUE(img.sprite());
    EXPECT_EQ(img.sprite()->name, "a3");
    EXPECT_EQ(img.color(), Color::white());
    EXPECT_FALSE(maskImg.enabled());
}

}  // namespace
