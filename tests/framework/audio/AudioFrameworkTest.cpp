/*
 * Runs the audio manager as a game would, through a director started from a config file and a
 * launch class registered under the names in it. A hand-written frame moves game time and sound
 * time on by the same 0.05 s and then runs the world's steps in order, so ended sounds go without
 * the tests asking for a clean-up. The director, the launch registry and the world are reached
 * through statics that outlive a test, so setup and teardown have to undo each other.
 */
#include "framework/audio/AudioFramework.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "AudioAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/JsonReadContext.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/audio/JVAudioSource.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVDirectorGo.h"
#include "framework/core/JVLaunchApp.h"
#include "framework/core/JVLaunchRegistry.h"

using namespace Jova;
using audiotest::AdvanceAudio;

namespace {

// Adds nothing at start-up, so the sources counted on the root come from the tests alone.
struct QuietLaunch : JVLaunchApp {
    void StartUp() override {}
};

class AudioFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets = std::make_unique<audiotest::AudioAssets>();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Initialize runs. The two names are the pair registered below and unregistered in
        // TearDown; change all three together.
        std::ofstream(assets->dir() / "Resources" / "JVEngineConfig.json")
            << R"({"type": "JVEngineConfig", "m_AssemblyName": "AudioTest", "m_LaunchClassName": "Audio.Launch"})";
        JVLaunchRegistry::Register<QuietLaunch>("AudioTest", "Audio.Launch");
        InstallAudioFramework();
        JVDirector::Initialize();
    }
    void TearDown() override {
        // The director goes while the world still exists. The assets go last, as their destructor
        // unloads all resources and puts the old root back.
        JVDirector::Reset();
        JVDirector::Parts() = {};
        JVLaunchRegistry::Unregister("AudioTest", "Audio.Launch");
        engine::SceneManager::Reset();
        engine::World::Get().Clear();
        assets.reset();
    }
    // One frame of the parts that matter here: sound time, late steps, end of frame.
    static void frame() {
        engine::Time::Advance(0.05f);
        // Five ticks of 0.01 s, run before the world's steps, so a sound that ends in this frame
        // can be cleaned up in the same frame.
        AdvanceAudio(0.05f);
        engine::World& world = engine::World::Get();
        world.RunStarts();
        world.RunUpdates();
        world.RunLateUpdates();
        world.RunLastLateUpdates();
        world.FlushDestroyed();
    }
    static int sources(engine::GameObject& go) {
        return static_cast<int>(go.GetComponents<engine::AudioSource>().size());
    }

    std::unique_ptr<audiotest::AudioAssets> assets;
};

TEST_F(AudioFrameworkTest, DirectorMakesTheManagerOnItsRootAndCleansUpEachFrame) {
    JVAudioManager* manager = JVAudioManager::SP();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(JVDirector::SP(), nullptr);
    engine::GameObject& root = JVDirector::SP()->Root()->gameObject();
    EXPECT_EQ(manager->AudioRoot(), &root);

    manager->PlayMusic("bgm");
    manager->PlaySound("Audio/click", false);
    EXPECT_EQ(sources(root), 2);
    for (int i = 0; i < 4; ++i) frame();  // 0.2 s of a 0.25 s click
    EXPECT_EQ(sources(root), 2);
    // Six frames make 0.3 s, past the click's 0.25 s, while the 2 s track plays on and keeps the
    // one source that is left.
    for (int i = 0; i < 2; ++i) frame();
    EXPECT_EQ(sources(root), 1) << "the click's source went at the end of the frame it ended in";
    EXPECT_EQ(manager->Lists(), nullptr);

    // A restarted director (tools, tests) gets a fresh manager.
    JVDirector::Reset();
    JVDirector::Initialize();
    ASSERT_NE(JVAudioManager::SP(), nullptr);
    EXPECT_EQ(JVAudioManager::SP()->Music(), nullptr);
    EXPECT_EQ(JVAudioManager::SP()->AudioRoot(), &JVDirector::SP()->Root()->gameObject());
}

// Designers place it in scenes and bind "Play" / "Stop" to UI or animation events.
TEST_F(AudioFrameworkTest, JVAudioSourceIsReadFromContentAndPlaysThroughTheManager) {
    const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Get().Find("JVAudioSource");
    ASSERT_NE(entry, nullptr);
    engine::GameObject& speaker = engine::GameObject::Create("Speaker");
    engine::Component& added = speaker.AdoptComponent(entry->create());
    // A cast to a reference throws on a mismatch, so an entry that creates some other type fails
    // the test here.
    auto& rain = dynamic_cast<JVAudioSource&>(added);
    engine::JsonReadContext ctx("Level1.json");
    ASSERT_TRUE(engine::ReadRecord(engine::Json::parse(R"({"m_AudioClip": "Audio/rain", "m_Loop": true})"), rain, ctx));
    ASSERT_TRUE(rain.m_AudioClip);
    EXPECT_TRUE(rain.m_Loop);

    JVAudioManager& manager = *JVAudioManager::SP();
    EXPECT_TRUE(speaker.SendMessage("Play"));
    EXPECT_NE(manager.FindLoop("rain"), nullptr);
    EXPECT_EQ(sources(speaker), 0) << "the sound plays on the audio root, not on the object";
    EXPECT_TRUE(speaker.SendMessage("Stop"));
    EXPECT_EQ(manager.FindLoop("rain"), nullptr);

    // A one-shot's Stop does nothing; an empty component plays nothing.
    auto& click = speaker.AddComponent<JVAudioSource>();
    // With m_Loop at its default this is a one-shot. It lasts 1 s and no audio time passes in this
    // test, so only a stop could end it.
    click.m_AudioClip = engine::Resources::Load<engine::AudioClip>("Audio/long");
    click.Play();
    const JVBaseAudio* once = manager.Lists();
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->Name(), "long");
    click.Stop();
    EXPECT_TRUE(once->Source()->isPlaying());
    speaker.AddComponent<JVAudioSource>().Play();
    // New records go in at the head, so an unchanged head means nothing was added.
    EXPECT_EQ(manager.Lists(), once);
}

}  // namespace
