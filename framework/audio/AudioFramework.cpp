#include "framework/audio/AudioFramework.h"

#include <memory>

#include "engine/reflect/ComponentRegistry.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/audio/JVAudioSource.h"
#include "framework/core/JVDirector.h"

namespace Jova {

namespace {

// The manager lives to the end of the process. Held from a never-freed holder so that no
// static destructor runs it after the world is gone; a restarted director (tools, tests)
// replaces it.
std::unique_ptr<JVAudioManager>& ownedManager() {
    static auto* holder = new std::unique_ptr<JVAudioManager>();
    return *holder;
}

}  // namespace

void InstallAudioFramework() {
    engine::ComponentRegistry::Get().Register<JVAudioSource>("JVAudioSource");
    JVDirectorParts& parts = JVDirector::Parts();
    parts.createAudioManager = [](engine::GameObject& root) {
        std::unique_ptr<JVAudioManager>& owned = ownedManager();
        owned.reset();
        owned = std::make_unique<JVAudioManager>(root);
        JVAudioManager::SetSP(owned.get());
    };
    parts.audioCleanUp = [] {
        if (JVAudioManager* manager = JVAudioManager::SP()) manager->Tick();
    };
}

}  // namespace Jova
