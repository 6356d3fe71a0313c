#pragma once
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

// A component that takes part in the frame: Start, Update, LateUpdate and, for those that ask,
// a last-late step after every other late update. It also owns routines.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Routines run until their first wait at once; they stop when this behaviour is disabled or
    // destroyed. A name lets StopRoutine(name) find them.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    bool started() const { return m_Started; }

protected:
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void LastLateUpdate() {}

    // Ask (from the constructor or Awake) for LastLateUpdate to be called after all late updates.
    void SetWantsLastLateUpdate(bool on) { m_WantsLastLate = on; }

private:
    friend class World;
    void OnActivated() override;
    void OnDeactivated() override;

    int m_UpdateIndex = -1;  // slot in the world's update list, -1 when not in it
    bool m_Started = false;
    bool m_WantsLastLate = false;
};

}  // namespace engine
