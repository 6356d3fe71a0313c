/*
 * Holds the process-wide trace switch, which starts off.
 */
#include "engine/fsm/Trace.h"

namespace engine::fsm {
namespace {
bool g_Trace = false;
}

void SetTrace(bool on) { g_Trace = on; }
bool IsTraceOn() { return g_Trace; }

}  // namespace engine::fsm
