// The game's audio controller and the audio state actions, over the real audio manager with
// silent clips.
#include "engine/fsm/FsmTestSupport.h"
#include "engine/reflect/EngineTypes.h"
#include "framework/audio/AudioAssets.h"
#include "framework/audio/JVAudioManager.h"
#include "game/audio/GameAudio.h"
#include "game/audio/LWAudioCtrl.h"
#include "support/WavFile.h"

namespace {

using namespace fsmtest;
using lockwyn::LWAudioCtrl;

// Plays silent clips through LWAudioCtrl, either by direct calls or by state machine actions
// described in JSON, and reads the result from a real JVAudioManager. The controller keeps a list
// of the loops it started, while the manager holds the sounds themselves, and the tests compare
// the two as states change and objects are disabled or destroyed. Every test gets its own clip
// folder, root object and manager. The manager must be installed before a controller plays and
// must stay until the world has been cleared.
class GameAudioTest : public FsmTest {
protected:
    void SetUp() override {
        FsmTest::SetUp();
        assets = std::make_unique<audiotest::AudioAssets>();
        // A clip in a subfolder, for the test of an ID that contains a folder.
        lockwyn_test::WriteSilentWav(assets->dir() / "Resources" / "Audio" / "Amb" / "drip.wav", 0.5f, 8000);
        // Types and audio actions are registered before a test builds its state machines from JSON
        // that names them.
        RegisterEngineTypes();
        lockwyn::InstallGameAudio();
        root = &GameObject::Create("JVDirectorGo");
        manager = std::make_unique<Jova::JVAudioManager>(*root);
        Jova::JVAudioManager::SetSP(manager.get());
    }
    void TearDown() override {
        // Controllers stop their loops when their objects are destroyed, so the world is cleared
        // while the manager is still installed.
        World::Get().Clear();
        Jova::JVAudioManager::SetSP(nullptr);
        manager.reset();
        assets.reset();
        FsmTest::TearDown();
    }
    static LWAudioCtrl::Clip Clip(const std::string& path) { return Resources::Load<AudioClip>(path); }
    // The manager knows a loop by its clip's name without the folder: "Amb/drip" is looked up as
    // "drip".
    bool Looping(const std::string& name) const { return manager->FindLoop(name) != nullptr; }
    // Walks the manager's linked list and counts its entries, looped or not.
    int Started() const {
        int n = 0;
        for (auto* a = manager->Lists(); a; a = a->Next.get()) ++n;
        return n;
    }

    std::unique_ptr<audiotest::AudioAssets> assets;
    GameObject* root = nullptr;
    std::unique_ptr<Jova::JVAudioManager> manager;
};

TEST_F(GameAudioTest, ADelayOfAtMostTenMicrosecondsPlaysAtOnceAndALongerOneWaits) {
    LWAudioCtrl& ctrl = GameObject::Create("Room").AddComponent<LWAudioCtrl>();
    ctrl.PlaySoundFSMAction(Clip("Audio/click"), 0.0f, false);
    // Exactly ten microseconds, the longest delay that still plays at once; the next call uses
    // twenty and has to wait.
    ctrl.PlaySoundFSMAction(Clip("Audio/click"), 0.00001f, false);
    EXPECT_EQ(Started(), 2);
    ctrl.PlaySoundFSMAction(Clip("Audio/long"), 0.00002f, true);
    ctrl.PlaySFXFSMAction("wind", 0.05f, true);
    EXPECT_EQ(Started(), 2);
    EXPECT_TRUE(ctrl.sounds().empty()) << "a delayed loop is listed once it has started";
    Frame();
    EXPECT_TRUE(Looping("long"));
    EXPECT_FALSE(Looping("wind"));
    // The first frame was enough for the twenty microseconds but not for 0.05 s; these three carry
    // the time past it.
    Frames(3);
    EXPECT_TRUE(Looping("wind"));
    // The two are "long" and "wind". The clicks were not loops and are not listed.
    EXPECT_EQ(ctrl.sounds().size(), 2u);
}

TEST_F(GameAudioTest, DisablingTheObjectStopsEveryLoopItsControllerStarted) {
    GameObject& room = GameObject::Create("Room");
    // One loop is started by ID and the other by clip, from two state machines on one object, so
    // the disabling below has to find both kinds in a single controller.
    AddFsm(room, R"({"states": [{"name": "A", "actions": [
        {"action": "LWAudioIDPlay", "audioID": "rain", "isLoop": true, "stopOnExit": false}],
        "transitions": {"GO": "B"}}, {"name": "B"}]})");
    AddFsm(room, R"({"states": [{"name": "A", "actions": [
        {"action": "LWAudioPlay", "audioClip": {"resource": "Audio/wind", "type": "AudioClip"}, "isLoop": true}]}]})");
    Frame();
    ASSERT_EQ(room.GetComponents<LWAudioCtrl>().size(), 1u) << "both FSMs share the one controller";
    EXPECT_TRUE(Looping("rain"));
    EXPECT_TRUE(Looping("wind"));
    FsmComponent::Find(room, "FSM")->SendEvent("GO");
    EXPECT_TRUE(Looping("rain")) << "leaving the state without stopOnExit leaves the loop playing";
    room.SetActive(false);
    EXPECT_FALSE(Looping("rain"));
    EXPECT_FALSE(Looping("wind"));
    // The controller's own list is emptied too, so no entry is left for a loop that has ended.
    EXPECT_TRUE(room.GetComponent<LWAudioCtrl>()->sounds().empty());
}

TEST_F(GameAudioTest, ALevelsLoopsEndWhenItsObjectsAreDestroyed) {
    GameObject& room = GameObject::Create("Room");
    room.AddComponent<LWAudioCtrl>().PlayLoopSFX("rain");
    EXPECT_TRUE(Looping("rain"));
    Destroy(&room);
    // Destroy only marks the object; it is this flush that removes it, and the loop ends with it.
    World::Get().FlushDestroyed();
    EXPECT_FALSE(Looping("rain"));
}

TEST_F(GameAudioTest, StopOnExitStopsTheLoopAndALoopStoppedByAnActionPlaysAgain) {
    GameObject& room = GameObject::Create("Room");
    // The two loops end in different ways on STOP: drip through its own stopOnExit when Play is
    // left, rain through the stop action of the next state.
    FsmComponent& f = AddFsm(room, R"({"states": [
        {"name": "Play", "actions": [{"action": "LWAudioIDPlay", "audioID": "Amb/drip", "isLoop": true, "stopOnExit": true},
                                     {"action": "LWAudioIDPlay", "audioID": "rain", "isLoop": true}],
         "transitions": {"STOP": "Stop", "LEAVE": "Idle"}},
        {"name": "Stop", "actions": [{"action": "LWAudioIDStop", "audioID": "rain"},
                                     {"action": "LWAudioIDStop", "audioID": "no-such-sound"}],
         "transitions": {"PLAY": "Play"}},
        {"name": "Idle"}]})");
    Frame();
    EXPECT_TRUE(Looping("drip")) << "an ID with a folder";
    EXPECT_EQ(room.GetComponent<LWAudioCtrl>()->sounds().count("Amb/drip"), 1u) << "kept by the ID as given";
    // Capturing begins after the loops have started, so the count of warnings covers the stop and
    // its unknown ID only.
    LogCapture cap;
    f.SendEvent("STOP");
    EXPECT_FALSE(Looping("drip")) << "stopOnExit, found by its ID";
    EXPECT_FALSE(Looping("rain"));
    EXPECT_EQ(f.activeStateName(), "Stop") << "an ID with no clip does nothing and finishes";
    EXPECT_EQ(cap.Count(LogLevel::Warning) + cap.Count(LogLevel::Error), 0) << cap.Text();
    f.SendEvent("PLAY");
    // The stop action ended the loop in the manager. A controller that trusted a leftover entry in
    // its own list would take rain for playing and stay silent.
    EXPECT_TRUE(Looping("rain")) << "stopped behind the controller's back, it plays again";
}

TEST_F(GameAudioTest, PauseMusicSetsTheMusicVolumeWhateverTheSettings) {
    // A value other than 0 and 60, so neither result below can be the old setting left in place or
    // restored.
    manager->SetMusicVolume(20);
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"variables": {"on": {"type": "bool", "value": true}}, "states": [
        {"name": "A", "actions": [{"action": "OrnPauseMusic", "isPlay": {"var": "on"}}], "transitions": {"AGAIN": "A"}}]})");
    Frame();
    EXPECT_EQ(manager->MusicVolume(), 60);
    f.FindVariable("on")->SetBool(false);
    // The transition leads from A back to A, so the action is entered again and reads the changed
    // variable.
    f.SendEvent("AGAIN");
    EXPECT_EQ(manager->MusicVolume(), 0);
}

}  // namespace
