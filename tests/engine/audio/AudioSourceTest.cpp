/*
 * Checks clip loading and the playback state of audio sources without a sound device. The fixture
 * writes short WAV files and a damaged one into a folder of its own, and makes that folder the
 * resource root. Playback time moves on only through Frames(), which ticks the sources by 1/60 s,
 * so the expected times are frame counts divided by 60. PlayingCount() then shows which sources
 * the clock still holds after stops, errors and destruction.
 */
#include <gtest/gtest.h>

#include "support/WavFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void WriteWav(const fs::path& file, float seconds, int rate = 22050) {
    lockwyn_test::WriteSilentWav(file, seconds, rate);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_OldRoot = Resources::Root();
        // The process id keeps test processes that run side by side out of each other's files.
        m_Dir = fs::temp_directory_path() / ("lockwyn-audio-" + std::to_string(::getpid()));
        fs::create_directories(m_Dir / "Resources" / "Audio");
        WriteWav(m_Dir / "Resources" / "Audio" / "click.wav", 0.25f);
        WriteWav(m_Dir / "Resources" / "Audio" / "loop.wav", 0.5f);
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a test loads them.
        std::ofstream(m_Dir / "Resources" / "Audio" / "broken.wav") << "RIFF but nothing a decoder wants";
        // A 0.4 s Vorbis clip made with libvorbisenc (no encoder at test time).
        fs::copy_file(fs::path(__FILE__).parent_path() / "data" / "tick.ogg", m_Dir / "Resources" / "Audio" / "tick.ogg");
        // The root is the folder above Resources, so "Audio/click" means
        // Resources/Audio/click.wav.
        Resources::SetRoot(m_Dir.string());
        Resources::UnloadAll();
        RegisterAudioTypes();
    }
    void TearDown() override {
        // Sources and cached clips go before the folder that their files came from is deleted.
        World::Get().Clear();
        Resources::UnloadAll();
        Resources::SetRoot(m_OldRoot);
        fs::remove_all(m_Dir);
    }
    // Frames of 1/60 s of the audio clock.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) AudioSource::TickAll(1.0f / 60);
    }
    static AudioSource& Source(const std::shared_ptr<const AudioClip>& clip, bool loop) {
        GameObject& go = GameObject::Create("speaker");
        auto& s = go.AddComponent<AudioSource>();
        s.SetClip(clip);
        s.SetLoop(loop);
        return s;
    }

    std::string m_OldRoot;
    fs::path m_Dir;
};

TEST_F(AudioTest, WavAndOggClipsAreNamedAfterTheirFileAndKnowTheirLength) {
    auto clip = LoadAudioClip("Audio/click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "click");
    // 0.25 s at 22050 Hz would be 5512.5 samples, so the length can't be exact and needs a
    // tolerance.
    EXPECT_NEAR(clip->length(), 0.25f, 0.002f);
    EXPECT_EQ(LoadAudioClip("Audio/click"), clip) << "loaded once, shared";
    auto ogg = LoadAudioClip("Audio/tick");
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->name(), "tick");
    EXPECT_NEAR(ogg->length(), 0.4f, 0.002f);
    EXPECT_TRUE(AudioDevice::IsSilent()) << "tests run without a sound device";
}

// The silent device plays nothing but keeps each source's time.
TEST_F(AudioTest, OneShotEndsWithItsClipWhileALoopPlaysOn) {
    auto click = LoadAudioClip("Audio/click");
    ASSERT_TRUE(click);
    AudioSource& once = Source(click, false);
    AudioSource& looping = Source(click, true);
    once.Play();
    looping.Play();
    EXPECT_TRUE(once.isPlaying());

    Frames(12);  // 0.2 s
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.2f, 1e-4f);
    // 16 frames are 0.267 s, past the 0.25 s clip: the one-shot stops and its time returns to 0.
    Frames(4);  // 0.267 s: past the 0.25 s clip
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0);

    // The loop has now run 76 frames, or 1.267 s: five full passes and about 0.017 s of the sixth.
    Frames(60);
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_LT(looping.time(), click->length()) << "a loop's time wraps";

    // Play again restarts from the beginning; Stop ends a loop at once.
    once.Play();
    EXPECT_TRUE(once.isPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.isPlaying());
    Frames(1);
    // The one-shot, restarted one frame ago, is the source counted; the stopped loop has left.
    EXPECT_EQ(AudioSource::PlayingCount(), 1);
}

TEST_F(AudioTest, PauseHoldsTheClockAndVolumeIsClamped) {
    AudioSource& s = Source(LoadAudioClip("Audio/loop"), false);
    s.SetVolume(1.7f);
    EXPECT_EQ(s.volume(), 1);
    s.SetVolume(-3);
    EXPECT_EQ(s.volume(), 0);
    s.Play();
    Frames(6);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    // A second of ticks while paused must add nothing: the time stays at the 0.1 s of the first
    // six frames. The 30 frames after UnPause bring it to 0.6 s, past the end of the 0.5 s clip.
    Frames(60);
    s.UnPause();
    EXPECT_NEAR(s.time(), 0.1f, 1e-4f);
    Frames(30);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, SourcesComeAndGoAtRunTime) {
    auto clip = LoadAudioClip("Audio/loop");
    // Built switched off, as scenes and templates are: play-on-awake starts it when switched on.
    GameObject& go = GameObject::Create("jukebox");
    // Switched off before the source is added, so play-on-awake can't act until the clip and loop
    // flag are set.
    go.SetActive(false);
    auto& s = go.AddComponent<AudioSource>();
    s.SetClip(clip);
    s.SetLoop(true);
    go.SetActive(true);
    EXPECT_TRUE(s.isPlaying());

    // Without play-on-awake, switching the object on again must not restart the source by itself.
    s.SetPlayOnAwake(false);
    go.SetActive(false);
    EXPECT_FALSE(s.isPlaying()) << "switching off stops it";
    go.SetActive(true);
    EXPECT_FALSE(s.isPlaying());
    s.Play();

    // Destroyed while playing: gone from the clock, nothing dangles.
    AudioSource& other = go.AddComponent<AudioSource>();
    other.SetClip(clip);
    other.Play();
    Destroy(&s);
    // Destroy only marks the object; the flush removes it. The second source on the same object
    // must play on, hence a count of 1.
    World::Get().FlushDestroyed();
    Frames(2);
    EXPECT_EQ(AudioSource::PlayingCount(), 1);
    Destroy(&go);
    World::Get().FlushDestroyed();
    Frames(1);
    EXPECT_EQ(AudioSource::PlayingCount(), 0);
}

TEST_F(AudioTest, MissingOrDamagedSoundIsReportedOnceAndPlaysNothing) {
    LogCapture cap;
    EXPECT_FALSE(LoadAudioClip("Audio/broken"));
    EXPECT_FALSE(LoadAudioClip("Audio/broken"));
    EXPECT_FALSE(LoadAudioClip("Audio/nowhere"));
    EXPECT_FALSE(LoadAudioClip("Audio/nowhere"));
    // Four failed loads, two errors: a failure is remembered per path and not reported again.
    EXPECT_EQ(cap.Count(LogLevel::Error), 2);
    EXPECT_TRUE(cap.Contains("broken.wav"));
    EXPECT_TRUE(cap.Contains("Audio/nowhere"));

    // The clip is null here, and Play must leave such a source stopped.
    AudioSource& s = Source(LoadAudioClip("Audio/broken"), false);
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    Frames(1);
    EXPECT_EQ(AudioSource::PlayingCount(), 0);
}

}  // namespace
