/*
 * Ties the body class and the two collider shapes to the name strings that the component registry
 * keeps for them, in one call.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsTypes() {
    auto& r = ComponentRegistry::Get();
    r.Register<Rigidbody2D>("Rigidbody2D");
    r.Register<BoxCollider2D>("BoxCollider2D");
    r.Register<CircleCollider2D>("CircleCollider2D");
}

}  // namespace engine
