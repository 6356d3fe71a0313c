/*
 * Checks that the mixer's functions are found at run time, and that a failed load gives a reason
 * and no half-filled table. The first test needs SDL2_mixer installed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/MixerLibrary.h"

using namespace engine;

TEST(AudioMixerLibrary, LoadsEveryFunctionFromTheInstalledMixer) {
    const MixerLibrary* mix = MixerLibrary::Get();
    ASSERT_NE(mix, nullptr);
    EXPECT_TRUE(mix->OpenAudio && mix->Init && mix->QuerySpec && mix->AllocateChannels && mix->LoadWAV_RW &&
                mix->FreeChunk && mix->PlayChannelTimed && mix->Volume && mix->Pause && mix->Resume &&
                mix->HaltChannel && mix->Playing);
}

TEST(AudioMixerLibrary, UnusableLibraryNamesTheFileAndLeavesAnEmptyTable) {
    // The two ways to fail: the file can't be opened, or it opens but lacks a needed function.
    struct Case {
        const char* file;
        const char* reason;
    };
    // SDL2 itself loads but holds no mixer functions.
    for (Case c : {Case{"libno-such-mixer.so.0", "can't load libno-such-mixer.so.0"},
                   Case{"libSDL2-2.0.so.0", "libSDL2-2.0.so.0 lacks Mix_OpenAudio"}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        MixerLibrary table;
        EXPECT_FALSE(MixerLibrary::LoadFrom(c.file, table, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Callers may test a pointer for null, so a failed load must leave none set.
        EXPECT_EQ(table.OpenAudio, nullptr);
        EXPECT_EQ(table.Playing, nullptr);
    }
}
