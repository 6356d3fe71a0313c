/*
 * Makes the animator known to the component registry and the resource loaders, with LoadController
 * turning a JSON file into a controller.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/ContentErrors.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/ResourceLoaders.h"

namespace engine {
namespace {

std::shared_ptr<const AnimatorController> LoadController(const ResourceFile& f) {
    JsonReadContext ctx(f.file);
    ctx.SetQuiet(true);
    Json j;
    std::shared_ptr<const AnimatorController> controller;
    // The controller stays null when the file can't be read; ctx goes through both reading and
    // building, so the one report below covers both.
    if (ReadJsonFile(j, ctx)) controller = AnimatorController::FromJson(j, ResourceName(f.path), ctx);
    ReportContentErrors(ctx);
    return controller;
}

}  // namespace

void RegisterAnimationTypes() {
    ComponentRegistry::Get().Register<Animator>("Animator");
    ResourceLoaders::Get().Register<AnimatorController>("animator controller", {".controller.json", ".json"}, LoadController);
}

}  // namespace engine
