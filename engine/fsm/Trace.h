#pragma once
// --trace-fsm: when on, every state change and event is logged with its object and FSM name.

namespace engine::fsm {

void SetTrace(bool on);
bool IsTraceOn();

}  // namespace engine::fsm
