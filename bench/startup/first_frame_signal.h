#pragma once
// What the engine does after its first present (engine/app/FirstFrameSignal.h), for the
// programs the start-up benchmark measures beside it: one line on LOCKWYN_FIRST_FRAME_FD.
#include <unistd.h>

#include <cstdlib>

inline void SignalFirstFrame() {
    const char* fd = std::getenv("LOCKWYN_FIRST_FRAME_FD");
    if (!fd) return;
    int n = std::atoi(fd);
    if (n < 3) return;
    static const char line[] = "first frame presented\n";
    if (::write(n, line, sizeof line - 1) < 0) return;
    ::close(n);
}
