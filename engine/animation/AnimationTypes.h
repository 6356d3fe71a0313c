#pragma once

namespace engine {

// Registers the Animator component and the animator controller loader
// (<path>.controller.json, then <path>.json).
void RegisterAnimationTypes();

}  // namespace engine
