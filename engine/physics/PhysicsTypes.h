#pragma once

namespace engine {

// Registers Rigidbody2D, BoxCollider2D and CircleCollider2D with the component registry.
void RegisterPhysicsTypes();

}  // namespace engine
