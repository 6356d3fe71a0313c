#pragma once
// The director's component on its hidden root object: the step after every other one of the
// frame, the application notices, and the routines that must outlive a scene.
#include "engine/core/Signal.h"
#include "engine/object/Behaviour.h"
#include "framework/core/JVDirector.h"

namespace Jova {

class JVDirector::JVDirectorGo final : public engine::Behaviour {
public:
    explicit JVDirectorGo(JVDirector& director);
    ~JVDirectorGo() override;
    const char* TypeName() const override { return "JVDirectorGo"; }

    // Application notices, as the engine raises them.
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

    JVDirector* m_Director;

protected:
    // After every other late step: the bus, the scheduler, the audio clean-up, the escape key.
    void LastLateUpdate() override;

private:
    engine::Signal<bool>::Id m_PauseHook = 0;
    engine::Signal<>::Id m_QuitHook = 0;
};

}  // namespace Jova
