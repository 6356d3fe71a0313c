#pragma once
// An on/off button that swaps its sprite: while "disabled" (off) the image shows m_disableSp,
// while on it shows its own sprite. A click with the primary button flips the state, raising
// onValueChange and then onClick with the new state.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/events/EventHandlers.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace Jova {

class JVButtonToggle : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using SButtonToggleEvent = engine::UiEvent<bool>;

    const char* TypeName() const override { return "JVButtonToggle"; }

    std::shared_ptr<const engine::AudioClip> BtnAudio;  // carried; nothing plays it
    SButtonToggleEvent onClick;        // after a click, with the new state
    SButtonToggleEvent onValueChange;  // on every change of state, with the new state

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    // True = off.
    bool isDisable() const { return m_isDisable; }
    // A different value is applied (sprite and onValueChange); the same one changes nothing.
    void SetIsDisable(bool value);
    const std::shared_ptr<engine::Sprite>& disableSprite() const { return m_disableSp; }
    void SetDisableSprite(std::shared_ptr<engine::Sprite> sprite) { m_disableSp = std::move(sprite); }

    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void describe(engine::TypeBuilder<JVButtonToggle>& b);

protected:
    void Awake() override;

private:
    engine::Image* image();
    void showState();
    void toggle();

    bool m_interactable = true;
    std::shared_ptr<engine::Sprite> m_disableSp;
    engine::WeakRef<engine::Image> m_image;
    bool m_isDisable = false;
};

}  // namespace Jova
