// An FSM graph of any bytes: parsed, and when it parses, validated (actions, parameters,
// variables, events, reachability) without a crash.
#include "FuzzSupport.h"
#include "engine/fsm/Graph.h"
#include "engine/fsm/Register.h"
#include "engine/fsm/tools/FsmValidate.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzzsupport::Text(data, size));
    engine::fsm::GraphLoadResult r = engine::fsm::ParseGraphText(text, "Fuzz.json", true, "Fuzz");
    if (r.graph) engine::fsm::tools::ValidateGraph(*r.graph);
    engine::fsm::tools::ValidateGraphText(text, "Fuzz.json");
    return 0;
}
