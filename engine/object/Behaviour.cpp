/*
 * Ties a behaviour to the World: going live registers it, and leaving unregisters it and stops its
 * routines. The routine calls are forwarded with this behaviour as their first argument.
 */
#include "engine/object/Behaviour.h"

#include "engine/object/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::OnActivated() { World::Get().Register(*this); }

void Behaviour::OnDeactivated() {
    World::Get().Unregister(*this);
    World::Get().StopAllRoutines(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
    return World::Get().StartRoutine(*this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(RoutineHandle handle) { World::Get().StopRoutine(*this, handle); }
void Behaviour::StopRoutine(const std::string& name) { World::Get().StopRoutine(*this, name); }
void Behaviour::StopAllRoutines() { World::Get().StopAllRoutines(*this); }

}  // namespace engine
