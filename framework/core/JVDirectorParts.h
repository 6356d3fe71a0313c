#pragma once
// The pieces the director creates at start but that other parts of the framework provide:
// the pointer input module, the audio manager, the UI canvas and the scene raycaster. Each part
// installs its functions once at start-up, before the director starts; a function left empty
// is skipped, so the director runs (and is tested) without them.
#include <functional>
#include <string>

namespace engine {
class Camera;
class Component;
class GameObject;
}  // namespace engine

namespace Jova {

struct JVDirectorParts {
    // Adds the pointer input module to the director's root object; answers it.
    std::function<engine::Component*(engine::GameObject& root)> addInputModule;

    // Creates the audio manager (and its SP), holding its audio sources on `root`.
    std::function<void(engine::GameObject& root)> createAudioManager;
    // The audio manager's per-frame clean-up of finished sounds.
    std::function<void()> audioCleanUp;

    // Instantiates the UI canvas template at `templatePath`; answers its JVUICanvas component,
    // or null when there is none. The director then keeps the object across scene loads and
    // calls initUICanvas.
    std::function<engine::Component*(const std::string& templatePath)> createUICanvas;
    std::function<void(engine::Component& canvas)> initUICanvas;
    // Gives the canvas the current scene's main camera as its render camera.
    std::function<void(engine::Component& canvas, engine::Camera& camera)> setUICanvasCamera;

    // Adds a 2D raycaster with at most 32 ray intersections to the main camera's object, unless
    // it has one already.
    std::function<void(engine::GameObject& mainCamera)> addRaycaster;
};

}  // namespace Jova
