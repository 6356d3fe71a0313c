/*
 * Relays the engine's last late step and the application's pause and quit signals to the director.
 * Each relay tests m_Director first, because the director clears it before destroying this
 * component.
 */
#include "framework/core/JVDirectorGo.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace Jova {

JVDirector::JVDirectorGo::JVDirectorGo(JVDirector& director) : m_Director(&director) {
    SetWantsLastLateUpdate(true);
    m_PauseHook = engine::Application::OnPause().Add([this](bool pause) { OnApplicationPause(pause); });
    m_QuitHook = engine::Application::OnQuit().Add([this] { OnApplicationQuit(); });
}

JVDirector::JVDirectorGo::~JVDirectorGo() {
    // Both hooks capture this, so they have to be removed before the component's memory goes.
    engine::Application::OnPause().Remove(m_PauseHook);
    engine::Application::OnQuit().Remove(m_QuitHook);
}

void JVDirector::JVDirectorGo::LastLateUpdate() {
    if (m_Director) m_Director->afterFrame(engine::Time::deltaTime());
}

void JVDirector::JVDirectorGo::OnApplicationPause(bool pause) {
    if (m_Director) m_Director->onApplicationPause(pause);
}

void JVDirector::JVDirectorGo::OnApplicationQuit() {
    if (m_Director) m_Director->onApplicationQuit();
}

}  // namespace Jova
