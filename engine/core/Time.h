#pragma once
#include <cstdint>

namespace engine {

// Frame time, set by the engine's loop at the start of each frame.
class Time {
public:
    static float deltaTime() { return s_Delta; }             // scaled game time of this frame
    static float unscaledDeltaTime() { return s_UnscaledDelta; }
    static float time() { return s_Time; }                   // game time since start
    static float unscaledTime() { return s_UnscaledTime; }
    static std::uint64_t frameCount() { return s_Frame; }
    static float timeScale() { return s_Scale; }
    static void SetTimeScale(float s) { s_Scale = s < 0 ? 0 : s; }

    // Advances one frame of `unscaledDelta` seconds.
    static void Advance(float unscaledDelta) {
        s_UnscaledDelta = unscaledDelta;
        s_Delta = unscaledDelta * s_Scale;
        s_Time += s_Delta;
        s_UnscaledTime += unscaledDelta;
        ++s_Frame;
    }
    static void Reset() {
        s_Delta = s_UnscaledDelta = s_Time = s_UnscaledTime = 0;
        s_Frame = 0;
        s_Scale = 1;
    }

private:
    static inline float s_Delta = 0, s_UnscaledDelta = 0, s_Time = 0, s_UnscaledTime = 0, s_Scale = 1;
    static inline std::uint64_t s_Frame = 0;
};

}  // namespace engine
