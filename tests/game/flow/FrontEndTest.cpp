// The front-end scenes' components over small test scenes: the first-run detour, the sound
// switch, chapter open states, the level page's buttons across chapters and their pictures.
#include "FlowFixture.h"

#include "engine/events/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/core/JVExecuteMgr.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "framework/ui/widgets/JVButtonToggle.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWExecuteTag.h"
#include "game/flow/LevelManager.h"
#include "game/flow/frontend/LevelChangeScene.h"
#include "game/flow/frontend/NumStageItem.h"
#include "game/flow/frontend/StageScene.h"
#include "game/flow/frontend/ZhangjieBtn.h"

namespace flow_test {
namespace {

using lockwyn::LevelChangeScene;
using lockwyn::LWUserDataManager;
using lockwyn::NumStageItem;

class FrontEndTest : public FlowFixture {
protected:
    // Invokes the listeners directly, without a pointer event, so the button's own press handling
    // is not part of these tests.
    static void Click(const char* path) { Find(path)->GetComponent<Jova::JVButtonScale>()->onClick.Invoke(); }
    // Goes through the item's pointer handler, so a tap on a locked level is decided by the item
    // itself. The cast is unchecked and needs the item to be a NumStageItem.
    static void Tap(lockwyn::StageItem* item) {
        engine::PointerEventData data(nullptr);
        static_cast<NumStageItem*>(item)->OnPointerClick(data);
    }
    // Takes the parents into account: a lock counts as active only while the chapter list around
    // it is shown.
    static bool Active(const char* path) { return Find(path)->activeInHierarchy(); }
    // Level page buttons: what each shows.
    struct Shown {
        std::string id;
        std::string num;
        std::string picture;  // the picture's resource path
        bool pass;
        bool frame;
        // Path of the badge's sprite or "-". It is read even when the frame is hidden.
        std::string badge;
        bool operator==(const Shown&) const = default;
        // GoogleTest finds this hook by its name and argument type, so a failed comparison prints
        // "s1 #1 Pics/level1 passed badge Pics/on" instead of raw bytes.
        friend void PrintTo(const Shown& s, std::ostream* os) {
            *os << s.id << " #" << s.num << " " << s.picture << (s.pass ? " passed" : "") << (s.frame ? " badge " : " no badge ")
                << s.badge;
        }
    };
    // A missing Image and an Image without a sprite both give "-".
    static std::string PathOf(const engine::Image* image) {
        return image && image->sprite() ? engine::Resources::PathOf(image->sprite().get()) : std::string("-");
    }
    // Reads the button's children by name; they must exist, as the lookups are dereferenced. Pass
    // and Frame use activeSelf, so the answer does not depend on whether the page is visible.
    static Shown Show(lockwyn::StageItem* item) {
        engine::GameObject& go = item->gameObject();
        auto object = [&](const char* child) { return &go.transform().Find(child)->gameObject(); };
        auto image = [&](const char* child) { return object(child)->GetComponent<engine::Image>(); };
        return {item->LevelID(),
                object("Num")->GetComponent<engine::Text>()->text(),
                PathOf(image("Picture")),
                object("Pass")->activeSelf(),
                object("Frame")->activeSelf(),
                PathOf(image("Frame/Badge"))};
    }
};

TEST_F(FrontEndTest, TheFirstRunGoesToTheOpeningOnceAndTheTitleStaysAfterwards) {
    ASSERT_TRUE(LWUserDataManager::SP().IsFrist());
    // Gives the opening a current level to drop; without it the null check below would prove
    // nothing.
    lockwyn::LevelManager::SP().CreateLevel("s1");
    Load("Welcome");
    EXPECT_FALSE(LWUserDataManager::SP().IsFrist());
    // Load ran the title's first frame, which cleared the flag and asked for the opening. The
    // scene changes in the next one.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Level0");
    // The opening has no current level: its win records nothing for the level before it.
    EXPECT_EQ(lockwyn::LevelManager::SP().CurLevelVo(), nullptr);
    Post(lockwyn::LWEvent::LevelWin);
    EXPECT_EQ(LWUserDataManager::SP().GetLevelData("s1")->Type, 1);
    Frames(1);  // the save is written

    Relaunch();
    EXPECT_FALSE(LWUserDataManager::SP().IsFrist());
    Load("Welcome");
    // The jump to the opening took one frame after Load in the first launch, so two frames are
    // enough for a wrong one to show.
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Welcome");
}

TEST_F(FrontEndTest, ASceneAskedForInTheTitlesFirstFrameGoesBeforeTheOpening) {
    auto& hook = engine::Engine::Get().Hooks(engine::FramePhase::BeginFrame);
    // Asks for StageScene at the start of the frame that Load runs, so the request competes with
    // the title's own jump to Level0.
    auto id = hook.Add([] { engine::SceneManager::LoadScene("StageScene"); });
    Load("Welcome");
    // Left in place, the hook would ask for StageScene in each later frame and spoil the second
    // visit as well.
    hook.Remove(id);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "StageScene");
    EXPECT_TRUE(LWUserDataManager::SP().IsFrist());  // the opening waits for the next visit
    Load("Welcome");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Level0");
}

TEST_F(FrontEndTest, TheSoundSwitchSetsBothVolumesAndTheSavedVolume) {
    LWUserDataManager& user = LWUserDataManager::SP();
    // With the flag still set, the title would move on to Level0 before the switch could be
    // pressed.
    user.SetIsFrist(false);
    Load("Welcome");
    Frames(1);
    auto* toggle = Find("Canvas/Sound")->GetComponent<Jova::JVButtonToggle>();
    Jova::JVAudioManager& audio = *Jova::JVAudioManager::SP();
    EXPECT_FALSE(toggle->isDisable());
    EXPECT_EQ(audio.MusicVolume(), 60);
    // The whole list is compared, so the title may make no other ads call.
    EXPECT_EQ(g_AdsCalls, (std::vector<std::string>{"HideBanner banner"}));

    engine::PointerEventData click(nullptr);
    toggle->OnPointerClick(click);
    // IsSound reads the other way round from its name: true goes with volume 0 and a disabled
    // toggle, false with volume 60.
    EXPECT_TRUE(user.IsSound());
    EXPECT_EQ(user.SoundVolume(), 0);
    EXPECT_EQ(audio.MusicVolume(), 0);
    EXPECT_EQ(audio.SoundVolume(), 0);
    // The click only requests the save. The deferred job runs in the next frame and takes the
    // request off, and that frame has to come before the relaunch, which reads the file.
    EXPECT_TRUE(Jova::JVExecuteMgr::SP().IsRequested(lockwyn::LWExecuteTag::SaveUserData));
    Frames(1);
    EXPECT_FALSE(Jova::JVExecuteMgr::SP().IsRequested(lockwyn::LWExecuteTag::SaveUserData));

    // The next start reads the switch and the volume from the save.
    Relaunch();
    Load("Welcome");
    Frames(1);
    EXPECT_TRUE(Find("Canvas/Sound")->GetComponent<Jova::JVButtonToggle>()->isDisable());
    EXPECT_EQ(Jova::JVAudioManager::SP()->MusicVolume(), 0);

    // Looked up again, as the toggle and audio pointers above belong to the first launch. Only the
    // pointer event is used twice.
    Find("Canvas/Sound")->GetComponent<Jova::JVButtonToggle>()->OnPointerClick(click);
    EXPECT_FALSE(LWUserDataManager::SP().IsSound());
    EXPECT_EQ(LWUserDataManager::SP().SoundVolume(), 60);
    EXPECT_EQ(Jova::JVAudioManager::SP()->MusicVolume(), 60);
    EXPECT_EQ(Jova::JVAudioManager::SP()->SoundVolume(), 60);
}

TEST_F(FrontEndTest, AChapterOpensWithItsFirstLevel) {
    Load("StageScene");
    Frames(1);
    EXPECT_FALSE(Active("Canvas/Levels"));  // hidden until a chapter is chosen
    EXPECT_FALSE(Active("Canvas/Chapters/Chapter1/Lock"));
    EXPECT_TRUE(Active("Canvas/Chapters/Chapter2/Lock"));
    // Clicking a locked chapter must leave the chapter list up and the level page hidden.
    Click("Canvas/Chapters/Chapter2");
    EXPECT_TRUE(Active("Canvas/Chapters"));
    EXPECT_FALSE(Active("Canvas/Levels"));

    // "s11" opens chapter 2.
    LWUserDataManager::SP().ForceUnlockLevelData("s11");
    // Loads the scene afresh so that its chapters start with s11 already open.
    Load("StageScene");
    Frames(1);
    EXPECT_FALSE(Active("Canvas/Chapters/Chapter2/Lock"));
    Click("Canvas/Chapters/Chapter2");
    EXPECT_FALSE(Active("Canvas/Chapters"));
    EXPECT_TRUE(Active("Canvas/Levels"));
    Click("Canvas/Levels/Back");
    EXPECT_TRUE(Active("Canvas/Chapters"));
    EXPECT_FALSE(Active("Canvas/Levels"));
}

TEST_F(FrontEndTest, LevelButtonsAreReusedAcrossChaptersAndShowLockPassAndBadge) {
    LWUserDataManager& user = LWUserDataManager::SP();
    lockwyn::LevelManager::SP().CreateLevel("s1");
    Post(lockwyn::LWEvent::LevelWin);  // s1 passed, s2 open
    // Earns the achievement behind s1's badge and leaves the one of s2 open, so both badge
    // pictures turn up below.
    user.SetAchievement(1);
    user.ForceUnlockLevelData("s11");
    Load("StageScene");
    Frames(1);
    LevelChangeScene* page = LevelChangeScene::SP();
    ASSERT_NE(page, nullptr);

    // Chapter 2 holds two levels: the other places stay empty.
    Click("Canvas/Chapters/Chapter2");
    std::vector<lockwyn::StageItem*> second = page->Items();
    ASSERT_EQ(second.size(), 2u);
    // Only s11 was unlocked, so it has a level picture while s12 falls back to Pics/idle. Neither
    // shows a badge frame.
    EXPECT_EQ(Show(second[0]), (Shown{"s11", "11", "Pics/level1", false, false, "-"}));
    EXPECT_EQ(Show(second[1]), (Shown{"s12", "12", "Pics/idle", false, false, "-"}));
    EXPECT_EQ(second[0]->gameObject().name(), "TestItem11");

    Click("Canvas/Levels/Back");
    Click("Canvas/Chapters/Chapter1");
    std::vector<lockwyn::StageItem*> first = page->Items();
    ASSERT_EQ(first.size(), 10u);
    // Same addresses as on the chapter 2 page: going from two levels to ten keeps the two buttons
    // and adds eight.
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(first[1], second[1]);
    // Twelve equals the ten levels of chapter 1 and the two of chapter 2 together, though the page
    // has just ten items.
    ASSERT_EQ(LevelChangeScene::Lists().size(), 12u);
    // Index 0 stands for s1 and index 9 for s10. The first button was called TestItem11 a moment
    // ago and must now be found as TestItem1.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(first[i]->gameObject().activeSelf()) << i;
        EXPECT_EQ(first[i]->LevelID(), "s" + std::to_string(i + 1)) << i;
        // Each copy is named after its level's number, the page's and the chapter's alike.
        EXPECT_EQ(Find("Canvas/Levels/Scroll/Content/TestItem" + std::to_string(i + 1)), &first[i]->gameObject()) << i;
    }
    EXPECT_EQ(Show(first[0]), (Shown{"s1", "1", "Pics/level1", true, true, "Pics/on"}));   // passed, badge earned
    EXPECT_EQ(Show(first[1]), (Shown{"s2", "2", "Pics/level2", false, true, "Pics/off"}));  // open, badge not earned
    EXPECT_EQ(Show(first[2]), (Shown{"s3", "3", "Pics/idle", false, false, "-"}));          // locked, no achievement
    // The frame does not depend on the level being open: no win or forced unlock in this test
    // reached s5.
    EXPECT_EQ(Show(first[4]).frame, true);

    Click("Canvas/Levels/Back");
    Click("Canvas/Chapters/Chapter2");
    // Going back to two levels switches the other eight buttons off but keeps them, so the
    // pointers in first can still be used.
    for (int i = 2; i < 10; ++i) EXPECT_FALSE(first[i]->gameObject().activeSelf()) << i;
    Click("Canvas/Levels/Back");
    Click("Canvas/Chapters/Chapter1");

    // The page scrolled to the top.
    auto* content = static_cast<engine::RectTransform*>(&Find("Canvas/Levels/Scroll/Content")->transform());
    // An upper offset of 0 puts the content's top edge on its anchor.
    EXPECT_FLOAT_EQ(content->offsetMax().y, 0);

    // A locked level ignores taps; an open one starts.
    Tap(first[2]);
    // A scene change needs a frame to take effect, so a wrongly accepted tap would show only after
    // this one.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "StageScene");
    Tap(first[1]);
    Frames(1);
    // The scene need not carry the level's ID: s2 plays in ThreeStages.
    EXPECT_EQ(ActiveScene(), "ThreeStages");
    EXPECT_EQ(lockwyn::LevelManager::SP().CurLevelVo()->ID, "s2");
}

}  // namespace
}  // namespace flow_test
