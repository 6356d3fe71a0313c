// An animator controller of any bytes: read, and when it reads, played on an object with the
// paths it names, without a crash.
#include "FuzzSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/World.h"
#include "engine/reflect/JsonReadContext.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::JsonReadContext ctx("Fuzz.controller.json");
    ctx.SetQuiet(true);
    engine::Json j = engine::ParseJsonText(std::string(fuzzsupport::Text(data, size)), ctx);
    if (j.is_discarded()) return 0;
    auto controller = engine::AnimatorController::FromJson(j, "Fuzz", ctx);
    if (!controller) return 0;
    engine::GameObject& go = engine::GameObject::Create("animated");
    engine::GameObject::Create("Lid", &go.transform());
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(controller);
    for (int i = 0; i < 4; ++i) engine::Animator::UpdateAll(0.25f, 0.25f);
    engine::World::Get().Clear();
    return 0;
}
