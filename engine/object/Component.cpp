/*
 * Keeps a component's lifecycle callbacks in order and from running twice. m_Awoken, m_Live and
 * m_DestroyHandled each guard a step, so a repeated Run call does nothing. On an inactive object
 * SetEnabled just stores the flag.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return m_GameObject->transform(); }
const std::string& Component::name() const { return m_GameObject->name(); }
const std::string& Component::tag() const { return m_GameObject->tag(); }

bool Component::isActiveAndEnabled() const {
    return m_Enabled && !IsDestroyed() && m_GameObject && m_GameObject->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (!CanDisable() || m_Enabled == on) return;
    m_Enabled = on;
    if (!m_GameObject || !m_GameObject->activeInHierarchy() || IsDestroyed()) return;
    if (on) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

bool Component::OnMessage(std::string_view, const std::string&) { return false; }

void Component::RunAwake() {
    if (m_Awoken) return;
    m_Awoken = true;
    Awake();
}

void Component::RunEnable() {
    if (m_Live || !m_Enabled || IsDestroyed() || !m_GameObject->activeInHierarchy()) return;
    m_Live = true;
    OnEnable();
    // OnEnable may have switched the component off again, and RunDisable has then already cleared
    // m_Live.
    if (m_Live) OnActivated();
}

void Component::RunDisable() {
    if (!m_Live) return;
    // Cleared before the callbacks, so a disable from within them doesn't run them again.
    m_Live = false;
    OnDeactivated();
    OnDisable();
}

void Component::RunDestroy() {
    if (m_DestroyHandled) return;
    m_DestroyHandled = true;
    RunDisable();
    // A component that never ran Awake gets no OnDestroy either.
    if (m_Awoken) OnDestroy();
}

}  // namespace engine
