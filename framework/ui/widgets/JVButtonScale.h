#pragma once
// A button that grows while pressed: pointer down with the primary button scales it to
// `scale`, pointer up brings it back, a click raises onClick. A long-press button raises
// onLongPress once per frame while it is held. A button that is not interactable is drawn grey
// and ignores the pointer.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/events/EventHandlers.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace Jova {

class JVButtonScale : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    const char* TypeName() const override { return "JVButtonScale"; }

    float scale = 1.1f;
    std::shared_ptr<const engine::AudioClip> BtnAudio;   // carried; nothing plays it
    std::shared_ptr<const engine::AudioClip> LongAudio;  // carried; nothing plays it
    engine::UiEvent<> onClick;
    engine::UiEvent<> onLongPress;

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    bool isLongPress() const { return m_isLongPress; }
    // Takes effect at the next enable.
    void SetIsLongPress(bool value) { m_isLongPress = value; }
    bool isDown() const { return m_isDown; }
    engine::Image* image() const { return m_image.Get(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void describe(engine::TypeBuilder<JVButtonScale>& b);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void onLoop(float dlt);
    void applyGrey();
    void release();

    bool m_isLongPress = false;
    engine::WeakRef<engine::Image> m_image;
    bool m_Interactable = true;
    bool m_isDown = false;
    bool m_LoopRegistered = false;  // the per-frame step is with the scheduler
};

}  // namespace Jova
