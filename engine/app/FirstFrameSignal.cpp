/*
 * Reports the first presented frame to a waiting process through an inherited file descriptor.
 */
#include "engine/app/FirstFrameSignal.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace engine {

void SignalFirstFramePresented() {
    static bool done = false;
    if (done) return;
    done = true;
#if defined(__unix__) || defined(__APPLE__)
    const char* text = std::getenv("LOCKWYN_FIRST_FRAME_FD");
    if (!text || !*text) return;
    char* end = nullptr;
    long fd = std::strtol(text, &end, 10);
    // The whole text must be a number from 3 to 1023, so "12x" and "2" are refused.
    if (*end != '\0' || fd < 3 || fd > 1023) return;  // never the standard streams
    static const char line[] = "first frame presented\n";
    ssize_t n;
    // A write interrupted by a signal is tried again.
    do n = ::write(static_cast<int>(fd), line, sizeof line - 1);
    while (n < 0 && errno == EINTR);
    ::close(static_cast<int>(fd));
#endif
}

}  // namespace engine
