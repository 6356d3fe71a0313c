/*
 * Tests the audio manager on a bare object without a director, so the tests run the clean-up and
 * move the audio clock themselves. Each sound that starts becomes a record in a linked list,
 * newest at the head, with a source on the root; a loop is also filed under its clip's name. Music
 * is a single record outside that list, reused from track to track. A sound that stops or ends
 * keeps its record until the next clean-up, so a record pointer held by a test is good only until
 * the clean-up that drops it.
 */
#include "framework/audio/JVAudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "framework/audio/JVBaseAudio.h"
#include "AudioAssets.h"

using namespace Jova;
using audiotest::AdvanceAudio;

namespace {

class JVAudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets = std::make_unique<audiotest::AudioAssets>();
        root = &engine::GameObject::Create("JVDirectorGo");
        manager = std::make_unique<JVAudioManager>(*root);
        // SetSP gets a plain pointer; the fixture's unique_ptr stays the owner.
        JVAudioManager::SetSP(manager.get());
    }
    void TearDown() override {
        // The manager works on the root object, so it goes before the world that holds the root is
        // cleared.
        manager.reset();
        engine::World::Get().Clear();
        assets.reset();
    }

    // Starts a sound; answers its record, or null when none was made.
    const JVBaseAudio* play(const std::string& file, bool loop) {
        // New records go in at the head, so a head that differs from the one seen before the call
        // is the new record. If the sound is refused the head stays the same, null for an empty
        // list.
        const JVBaseAudio* before = manager->Lists();
        manager->PlaySound(file, loop);
        return manager->Lists() != before ? manager->Lists() : nullptr;
    }
    // The same head comparison for the overload that takes a clip.
    const JVBaseAudio* play(const std::shared_ptr<const engine::AudioClip>& clip, bool loop) {
        const JVBaseAudio* before = manager->Lists();
        manager->PlaySound(clip, loop);
        return manager->Lists() != before ? manager->Lists() : nullptr;
    }
    static std::shared_ptr<const engine::AudioClip> clip(const std::string& path) {
        return engine::Resources::Load<engine::AudioClip>(path);
    }
    // The director's clean-up, then the end of the frame.
    void cleanUp() {
        // Tick drops the finished records and the flush completes the removal of their sources, so
        // sourceCount() is meant to be read after both.
        manager->Tick();
        engine::World::Get().FlushDestroyed();
    }
    // Walks the Next links from the head and checks each Prev against the record just passed, null
    // for the head. Comparing the list after a removal therefore also tests that the links were
    // joined up again.
    std::vector<const JVBaseAudio*> list() const {
        std::vector<const JVBaseAudio*> out;
        const JVBaseAudio* prev = nullptr;
        for (const JVBaseAudio* a = manager->Lists(); a; a = a->Next.get()) {
            EXPECT_EQ(a->Prev, prev) << "back link of " << a->Name();
            out.push_back(a);
            prev = a;
        }
        return out;
    }
    // Includes the music's source, which sits on the same root as those of the sounds.
    int sourceCount() const { return static_cast<int>(root->GetComponents<engine::AudioSource>().size()); }

    std::unique_ptr<audiotest::AudioAssets> assets;
    engine::GameObject* root = nullptr;
    std::unique_ptr<JVAudioManager> manager;
};

TEST_F(JVAudioManagerTest, StartsAtFullVolumeWithNothingPlaying) {
    EXPECT_EQ(JVAudioManager::SP(), manager.get());
    EXPECT_EQ(manager->AudioRoot(), root);
    EXPECT_EQ(manager->MusicVolume(), 100);
    EXPECT_EQ(manager->SoundVolume(), 100);
    EXPECT_EQ(manager->Music(), nullptr);
    EXPECT_EQ(manager->Lists(), nullptr);
    // No source is made in advance; the one for music comes with the first track.
    EXPECT_EQ(sourceCount(), 0);
}

TEST_F(JVAudioManagerTest, SameTrackIsNeitherRestartedNorGivenANewVolume) {
    // The manager counts volume in percent and the source in fractions, so 80 arrives as 0.8.
    manager->SetMusicVolume(80);
    manager->PlayMusic("bgm");
    const JVBaseAudio* music = manager->Music();
    ASSERT_NE(music, nullptr);
    engine::AudioSource* source = music->Source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(&source->gameObject(), root);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_EQ(music->File(), "bgm");
    EXPECT_EQ(music->Name(), "bgm");
    EXPECT_EQ(manager->Lists(), nullptr) << "the music is never in the list";

    AdvanceAudio(0.5f);
    // Set directly on the source, so the manager still holds 80. If the repeated PlayMusic wrote
    // the volume, 0.8 would come back.
    source->SetVolume(0.3f);
    manager->PlayMusic("bgm");
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f) << "not restarted";
    EXPECT_FLOAT_EQ(source->volume(), 0.3f) << "volume left as it was";

    // Volume 0 keeps the track running; raising it is heard where the track has got to.
    manager->SetMusicVolume(0);
    EXPECT_EQ(source->volume(), 0);
    // With the 0.5 s played before, this makes the 1.0 s read below; the track lasts 2 s, so it
    // has not wrapped round.
    AdvanceAudio(0.5f);
    EXPECT_TRUE(source->isPlaying());
    manager->SetMusicVolume(50);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
}

TEST_F(JVAudioManagerTest, NewTrackReusesTheMusicSourceAndStopMusicNeedsItsPath) {
    manager->PlayMusic("bgm");
    const JVBaseAudio* music = manager->Music();
    engine::AudioSource* source = music->Source();
    // The 0.4 s played and the 0.2 written to the source below are there to be replaced: after the
    // change of track, time 0 shows a real restart and 0.7 shows a volume taken from the manager.
    AdvanceAudio(0.4f);
    manager->SetMusicVolume(70);
    source->SetVolume(0.2f);

    manager->PlayMusic("theme");
    EXPECT_EQ(manager->Music(), music);
    EXPECT_EQ(music->Source(), source);
    EXPECT_EQ(sourceCount(), 1);
    EXPECT_EQ(music->File(), "theme");
    EXPECT_EQ(source->clip()->name(), "theme");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0) << "a new track starts at its beginning";
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);

    // A path that names no clip leaves the current track playing, silently.
    engine::LogCapture cap;
    manager->PlayMusic("Audio/nowhere");
    EXPECT_EQ(music->File(), "theme");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning) + cap.Count(engine::LogLevel::Error), 0);

    // Only the path of the track now playing stops it.
    manager->StopMusic("bgm");
    EXPECT_TRUE(source->isPlaying());
    manager->StopMusic("");
    EXPECT_TRUE(source->isPlaying());
    manager->StopMusic("theme");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(manager->Music(), music) << "the record stays for the next track";
    // The music is stopped at this point, a state in which a listed sound would lose its record
    // and source.
    cleanUp();
    EXPECT_EQ(music->Source(), source) << "the clean-up never touches the music";

    // A stopped track can be asked for again.
    manager->PlayMusic("theme");
    // The same-track rule covers a playing track only. Comparing paths alone would turn this
    // request down and leave silence.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(sourceCount(), 1);
}

TEST_F(JVAudioManagerTest, EmptyPathsNullClipsAndMissingClipsDoNothing) {
    engine::LogCapture cap;
    // A typed empty pointer selects the clip overload; a bare nullptr could fit the path overload
    // too.
    const std::shared_ptr<const engine::AudioClip> none;
    manager->PlayMusic("");
    manager->PlayMusic("Audio/nowhere");
    // Loops are tried as well, since a loop that fails to start must leave no name behind;
    // LoopCount() checks that below.
    for (bool loop : {false, true}) {
        manager->PlaySound("", loop);
        manager->PlaySound("Audio/nowhere", loop);
        manager->PlaySound(none, loop);
    }
    manager->StopSound("");
    manager->StopSound(none);
    manager->StopMusic("");
    manager->StopSound("Audio/nowhere");
    cleanUp();

    EXPECT_EQ(manager->Music(), nullptr);
    EXPECT_EQ(manager->Lists(), nullptr);
    EXPECT_EQ(manager->LoopCount(), 0u);
    EXPECT_EQ(sourceCount(), 0);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning) + cap.Count(engine::LogLevel::Error), 0) << cap.Text();
}

TEST_F(JVAudioManagerTest, AtSoundVolumeZeroOneShotsAreDroppedAndLoopsPlaySilently) {
    manager->SetSoundVolume(0);
    // A one-shot keeps the volume it starts with, so one begun at 0 would never be heard, and
    // neither record nor source is made. A loop has to be made all the same, because a later
    // volume change reaches it.
    EXPECT_EQ(play("Audio/click", false), nullptr);
    EXPECT_EQ(play(clip("Audio/click"), false), nullptr);
    EXPECT_EQ(sourceCount(), 0);

    const JVBaseAudio* rain = play("Audio/rain", true);
    ASSERT_NE(rain, nullptr);
    engine::AudioSource* source = rain->Source();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->volume(), 0);
    EXPECT_EQ(manager->FindLoop("rain"), rain);

    // The clean-up must judge by whether the source plays, not by its volume, or this silent loop
    // would be dropped.
    AdvanceAudio(0.2f);
    cleanUp();
    manager->SetSoundVolume(60);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f) << "heard from where it is, not restarted";
    EXPECT_EQ(list(), (std::vector<const JVBaseAudio*>{rain}));
}

TEST_F(JVAudioManagerTest, OneNamePlaysOnceEvenFromAnotherFolder) {
    const JVBaseAudio* rain = play("Audio/rain", true);
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->Name(), "rain");
    EXPECT_EQ(play("Audio/rain", true), nullptr);
    // Loops are keyed by the clip's name without its folder, so both paths come down to "rain" and
    // the second is refused.
    EXPECT_EQ(play("Other/rain", true), nullptr);
    EXPECT_EQ(play(clip("Other/rain"), true), nullptr) << "a clip is keyed by its name too";
    EXPECT_EQ(manager->LoopCount(), 1u);
    EXPECT_EQ(sourceCount(), 1);

    // Stopping by the other folder's path stops the one that plays.
    manager->StopSound("Other/rain");
    // A stopped loop gives up its name at once but its record only at the clean-up, so rain can
    // still be read here and no longer after cleanUp().
    EXPECT_FALSE(rain->Source()->isPlaying());
    EXPECT_EQ(manager->FindLoop("rain"), nullptr);
    EXPECT_EQ(list(), (std::vector<const JVBaseAudio*>{rain})) << "listed until the clean-up";
    cleanUp();
    EXPECT_EQ(manager->Lists(), nullptr);
    EXPECT_EQ(sourceCount(), 0);

    // The clip refused earlier starts now, as its name is free again.
    const JVBaseAudio* again = play(clip("Other/rain"), true);
    ASSERT_NE(again, nullptr);
    // A record made from a clip has neither path nor asset, yet it is still found by the clip's
    // name.
    EXPECT_EQ(again->File(), "") << "made from a clip";
    EXPECT_EQ(again->Asset(), nullptr);
    EXPECT_EQ(manager->FindLoop("rain"), again);
}

TEST_F(JVAudioManagerTest, OneShotsCantBeStoppedButLoopsStopAllAtOnce) {
    // This one lasts 1 s and the audio clock stands still in this test, so it could fall silent
    // only through a stop call.
    const JVBaseAudio* click = play("Audio/long", false);
    const JVBaseAudio* rain = play("Audio/rain", true);
    const JVBaseAudio* wind = play(clip("Audio/wind"), true);
    ASSERT_TRUE(click && rain && wind);

    manager->StopSound("Audio/long");
    manager->StopSound(clip("Audio/long"));
    EXPECT_TRUE(click->Source()->isPlaying());

    manager->StopAllSound();
    EXPECT_EQ(manager->LoopCount(), 0u);
    EXPECT_FALSE(rain->Source()->isPlaying());
    EXPECT_FALSE(wind->Source()->isPlaying());
    EXPECT_TRUE(click->Source()->isPlaying());
    // The names of both loops went with StopAllSound; their records and sources go here, and the
    // one-shot's source is the one left.
    cleanUp();
    EXPECT_EQ(list(), (std::vector<const JVBaseAudio*>{click}));
    EXPECT_EQ(sourceCount(), 1);
}

TEST_F(JVAudioManagerTest, VolumeWritesReachLoopsAndMusicOnly) {
    manager->PlayMusic("bgm");
    engine::AudioSource* music = manager->Music()->Source();
    engine::AudioSource* once = play("Audio/long", false)->Source();
    engine::AudioSource* loop = play("Audio/rain", true)->Source();

    manager->SetSoundVolume(40);
    EXPECT_FLOAT_EQ(loop->volume(), 0.4f);
    EXPECT_FLOAT_EQ(once->volume(), 1.0f) << "a one-shot keeps the volume it started with";
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    // A one-shot started after the change takes the new volume, 40 / 100 = 0.4.
    EXPECT_FLOAT_EQ(play("Audio/click", false)->Source()->volume(), 0.4f);

    manager->SetMusicVolume(25);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(loop->volume(), 0.4f);

    // Writing the current value changes nothing, not even a source set otherwise.
    loop->SetVolume(0.9f);
    music->SetVolume(0.9f);
    // 0.9 differs from both 0.4 and 0.25, so a setter that wrote to the source again would show.
    manager->SetSoundVolume(40);
    manager->SetMusicVolume(25);
    EXPECT_FLOAT_EQ(loop->volume(), 0.9f);
    EXPECT_FLOAT_EQ(music->volume(), 0.9f);

    // Not clamped here: the value is kept, the source caps what it plays.
    manager->SetSoundVolume(150);
    EXPECT_EQ(manager->SoundVolume(), 150);
    // 150 / 100 = 1.5, which the source holds at 1.0.
    EXPECT_FLOAT_EQ(loop->volume(), 1.0f);
}

TEST_F(JVAudioManagerTest, CleanUpKeepsExactlyTheLiveRecordsNewestFirst) {
    // In seconds: this click runs from 0 to 0.25. The other four start at 0.1, so the last click
    // ends at 0.35 and the long sound at 1.1, while wind loops. The first three clean-ups come at
    // 0.1, 0.3 and 0.4.
    const JVBaseAudio* first = play("Audio/click", false);  // ends first
    AdvanceAudio(0.1f);
    const JVBaseAudio* rain = play("Audio/rain", true);     // stopped
    const JVBaseAudio* longer = play("Audio/long", false);  // plays on
    const JVBaseAudio* wind = play("Audio/wind", true);     // plays on
    const JVBaseAudio* last = play("Audio/click", false);   // ends a little later
    ASSERT_TRUE(first && rain && longer && wind && last);
    EXPECT_EQ(list(), (std::vector<const JVBaseAudio*>{last, wind, longer, rain, first}));

    cleanUp();
    EXPECT_EQ(list().size(), 5u) << "nothing has ended yet";

    manager->StopSound("Audio/rain");
    AdvanceAudio(0.2f);  // the first click is over, the last one isn't
    cleanUp();
    // Two neighbours at the tail go in one pass, rain because it was stopped and the first click
    // because it ended, so the walk must not depend on a record it has just freed.
    EXPECT_EQ(list(), (std::vector<const JVBaseAudio*>{last, wind, longer}));
    EXPECT_EQ(sourceCount(), 3);

    AdvanceAudio(0.1f);  // now the head ends
    cleanUp();
    // With the head gone, Lists() moves on to wind, whose Prev must now be null; list() checks it.
    EXPECT_EQ(list(), (std::vector<const JVBaseAudio*>{wind, longer}));
    EXPECT_EQ(sourceCount(), 2);
    EXPECT_EQ(manager->FindLoop("wind"), wind);

    // A loop whose source went away on its own is dropped by name as well.
    engine::Destroy(wind->Source());
    cleanUp();
    EXPECT_EQ(list(), (std::vector<const JVBaseAudio*>{longer}));
    EXPECT_EQ(manager->FindLoop("wind"), nullptr);
    EXPECT_NE(play("Audio/wind", true), nullptr);
}

}  // namespace
