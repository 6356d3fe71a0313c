/*
 * Keeps an on/off state in m_isDisable and mirrors it in the image's override sprite. Clicks and
 * SetIsDisable both change the flag first and then call toggle(), which updates the sprite before
 * raising onValueChange. Awake only shows the state.
 */
#include "framework/ui/widgets/JVButtonToggle.h"

#include "engine/object/GameObject.h"
#include "engine/resource/ResourceCodec.h"

namespace Jova {

void JVButtonToggle::Awake() {
    // A toggle authored as off shows its off sprite from the start (no event: nothing changed).
    showState();
}

// Looks the image up on first use and again whenever the weak reference is empty, so showState
// also works before Awake.
engine::Image* JVButtonToggle::image() {
    if (!m_image.Get()) m_image = engine::WeakRef<engine::Image>(gameObject().GetComponent<engine::Image>());
    return m_image.Get();
}

void JVButtonToggle::showState() {
    // A null override brings back the image's own sprite.
    if (engine::Image* img = image()) img->SetOverrideSprite(m_isDisable ? m_disableSp : nullptr);
}

void JVButtonToggle::toggle() {
    showState();
    onValueChange.Invoke(m_isDisable);
}

void JVButtonToggle::SetIsDisable(bool value) {
    if (value == m_isDisable) return;
    m_isDisable = value;
    toggle();
}

void JVButtonToggle::OnPointerClick(engine::PointerEventData& eventData) {
    // m_interactable holds back clicks only; SetIsDisable still works from code.
    if (eventData.button != engine::PointerEventData::InputButton::Left || !m_interactable) return;
    m_isDisable = !m_isDisable;
    toggle();
    onClick.Invoke(m_isDisable);
}

void JVButtonToggle::describe(engine::TypeBuilder<JVButtonToggle>& b) {
    b.Name("JVButtonToggle");
    b.Field("BtnAudio", &JVButtonToggle::BtnAudio);
    b.Field("m_interactable", &JVButtonToggle::m_interactable);
    b.Field("m_disableSp", &JVButtonToggle::m_disableSp);
    b.Field("onClick", &JVButtonToggle::onClick);
    b.Field("onValueChange", &JVButtonToggle::onValueChange);
    b.Field("m_isDisable", &JVButtonToggle::m_isDisable);
}

}  // namespace Jova
