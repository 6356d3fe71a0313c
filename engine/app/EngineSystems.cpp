/*
 * Wires the engine's systems together at start-up: it sets the resource root, registers types and
 * then lets each system install itself into the frame loop.
 */
#include "engine/app/EngineSystems.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/EngineScriptSupport.h"
#include "engine/fsm/Register.h"
#include "engine/fsm/tools/FsmValidate.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

void InstallEngineSystems(const std::string& assetsDir) {
    Resources::SetRoot(assetsDir);
    // The flag lasts for the whole process, so types are registered once, while the installs below
    // run on every call.
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterEngineTypes();
        fsm::tools::RegisterFsmContentCheck();
    }
    // The frame hooks go again after Engine::Shutdown cleared them; each install is idempotent.
    SceneLoader::Install();
    RenderSystem::Install(assetsDir);
    UiRenderer::Install();
    Physics2D::Install();
    Tween::Install();
    Animator::Install();
    AudioSource::Install();
    InstallEngineScriptSupport();
}

}  // namespace engine
