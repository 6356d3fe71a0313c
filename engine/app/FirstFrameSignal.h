#pragma once
// For start-up measurements: when LOCKWYN_FIRST_FRAME_FD names an open file descriptor, one
// line is written to it right after the first frame is presented, and it is closed. The
// measuring process reads the moment the line arrives, so the figure stops at the first
// picture rather than at the end of the process.
namespace engine {

// Writes the line the first time it is called in a process; later calls do nothing.
void SignalFirstFramePresented();

}  // namespace engine
