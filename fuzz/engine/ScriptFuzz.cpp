// An automation script of any bytes: loaded, and when it loads, stepped for a few frames with
// no engine behind it; a failure names its file and line.
#include "FuzzSupport.h"
#include "engine/app/Application.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScriptRunner& runner = engine::ScriptRunner::Get();
    std::string error;
    if (runner.LoadText(std::string(fuzzsupport::Text(data, size)), "fuzz.script", error)) {
        for (int i = 0; i < 8 && runner.active(); ++i) {
            runner.Step();
            engine::Input::BeginFrame(1.0f / 60);
            runner.AfterRender();
        }
        if (runner.failed() && runner.failure().rfind("fuzz.script:", 0) != 0) std::abort();
    } else if (error.rfind("fuzz.script:", 0) != 0) {
        std::abort();
    }
    runner.Reset();
    engine::Input::Reset();
    engine::Application::ResetQuit();
    engine::World::Get().Clear();
    return 0;
}
