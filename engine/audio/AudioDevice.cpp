/*
 * Opens the mixer at most once, on a real device or on SDL's dummy driver, and hands out channels
 * numbered from 0. One process-wide state records whether opening was tried, whether it worked and
 * whether playback is silent. Silence is lifted only by a successful real open, so the calls that
 * play or change a channel reach the function table only when it is loaded. A channel is marked
 * used once its sound has started and becomes free again only through Halt.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct DeviceState {
    bool tried = false;
    bool open = false;
    bool silent = true;
    bool forceSilent = false;
    // Indexed by channel number. It stays empty in silent mode, so no channel can be in use there.
    std::vector<bool> channelUsed;
};

DeviceState& DeviceStore() {
    // Never freed: sources destroyed during static teardown may still halt their channel.
    static DeviceState* s = new DeviceState;
    return *s;
}

bool WantsSound() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::string(driver) == "dummy") return false;
    Backend* backend = Engine::Get().backend();
    return backend && !backend->IsHeadless();
}

// Only called once the library is loaded (EnsureOpen checks it first).
const MixerLibrary& Mix() { return *MixerLibrary::Get(); }

bool OpenMixer(std::string& error) {
    // Remembers who started the audio subsystem. A failed open then shuts down only what this call
    // started, and the dummy attempt can start it again with another driver.
    bool initHere = !SDL_WasInit(SDL_INIT_AUDIO);
    if (initHere && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = SDL_GetError();
        if (initHere) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix().Init(MIX_INIT_OGG);
    return true;
}

// Silent mode still needs an open mixer to decode clips: SDL's dummy driver serves.
bool OpenDummyMixer(std::string& error) {
    std::string previous = SDL_GetHint(SDL_HINT_AUDIODRIVER) ? SDL_GetHint(SDL_HINT_AUDIODRIVER) : "";
    // The driver hint is read when the subsystem starts, so it must be set before OpenMixer.
    // Override priority lets it win over the SDL_AUDIODRIVER environment variable.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool ok = OpenMixer(error);
    if (previous.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, previous.c_str(), SDL_HINT_OVERRIDE);
    return ok;
}

}  // namespace

bool AudioDevice::EnsureOpen() {
    DeviceState& s = DeviceStore();
    // The first outcome is final: a failed open is not tried again.
    if (s.tried) return s.open;
    s.tried = true;
    // A missing library was reported when loading it; sources then only keep time.
    if (!MixerLibrary::Get()) return false;
    std::string error;
    if (!s.forceSilent && WantsSound()) {
        if (OpenMixer(error)) {
            s.open = true;
            s.silent = false;
            Mix().AllocateChannels(16);
            s.channelUsed.assign(16, false);
            return true;
        }
        Log::Warning("no sound device (" + error + "): sounds keep time silently");
    }
    // Reached when silence was chosen and also when the real device failed to open.
    s.silent = true;
    if (OpenDummyMixer(error)) {
        s.open = true;
        return true;
    }
    Log::Error("audio: the mixer can't open, even silently (" + error + "): sounds can't be read");
    return false;
}

bool AudioDevice::IsOpen() { return DeviceStore().open; }

bool AudioDevice::IsSilent() {
    // Silence is decided only by opening, so this query may itself open the device.
    EnsureOpen();
    return DeviceStore().silent;
}

void AudioDevice::ForceSilent() {
    if (!DeviceStore().tried) DeviceStore().forceSilent = true;
}

bool AudioDevice::QuerySpec(int& frequency, int& channels, int& bytesPerSample) {
    if (!EnsureOpen()) return false;
    Uint16 format = 0;
    if (Mix().QuerySpec(&frequency, &format, &channels) == 0) return false;
    // The format's low byte holds the bits per sample: a 16-bit format gives 16 / 8 = 2 bytes.
    bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return frequency > 0 && channels > 0 && bytesPerSample > 0;
}

// Returns -1 when nothing was started. Otherwise the caller must Halt the channel, even after the
// sound has ended by itself.
int AudioDevice::PlayOnNewChannel(Mix_Chunk* chunk, bool loop, float volume) {
    DeviceState& s = DeviceStore();
    if (!EnsureOpen() || s.silent || !chunk) return -1;
    int channel = -1;
    for (std::size_t i = 0; i < s.channelUsed.size(); ++i)
        if (!s.channelUsed[i]) {
            channel = static_cast<int>(i);
            break;
        }
    if (channel < 0) {
        // Every source gets a channel of its own: grow the mixer instead of stealing one.
        channel = static_cast<int>(s.channelUsed.size());
        // With all 16 channels in use, the new sound takes channel 16 and the mixer grows to 32.
        int grown = static_cast<int>(s.channelUsed.size()) * 2;
        Mix().AllocateChannels(grown);
        s.channelUsed.resize(grown, false);
    }
    // A channel keeps its volume between sounds, so it is set before the start; otherwise the
    // sound would begin at the previous one's level.
    SetVolume(channel, volume);
    if (Mix().PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
        Log::Warning(std::string("audio: a sound could not start: ") + SDL_GetError());
        return -1;
    }
    s.channelUsed[channel] = true;
    return channel;
}

void AudioDevice::SetVolume(int channel, float volume) {
    if (channel < 0 || DeviceStore().silent) return;
    float v = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    // Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 90.1 and so 90.
    Mix().Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

void AudioDevice::Pause(int channel) {
    if (channel >= 0 && !DeviceStore().silent) Mix().Pause(channel);
}

void AudioDevice::Resume(int channel) {
    if (channel >= 0 && !DeviceStore().silent) Mix().Resume(channel);
}

void AudioDevice::Halt(int channel) {
    DeviceState& s = DeviceStore();
    if (channel < 0 || s.silent || channel >= static_cast<int>(s.channelUsed.size())) return;
    Mix().HaltChannel(channel);
    s.channelUsed[channel] = false;
}

bool AudioDevice::ChannelPlaying(int channel) {
    if (channel < 0 || DeviceStore().silent) return false;
    return Mix().Playing(channel) != 0;
}

}  // namespace engine
