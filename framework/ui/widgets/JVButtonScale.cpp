/*
 * Drives a button that reacts to the primary pointer button and, for long presses, to a step run
 * by JVSchedule. Pointer down sets m_isDown and the enlarged scale, release() undoes both, and
 * onLoop raises onLongPress for as long as the flag stands. Enabling and disabling add and remove
 * that step. The look of a button that is not interactable goes through applyGrey, which needs the
 * image that Awake finds.
 */
#include "framework/ui/widgets/JVButtonScale.h"

#include "engine/object/GameObject.h"
#include "engine/resource/ResourceCodec.h"
#include "framework/core/JVSchedule.h"
#include "framework/ui/widgets/JVUIMaterial.h"

namespace Jova {

namespace {
constexpr int kLoopPriority = 500;

bool isPrimary(const engine::PointerEventData& e) { return e.button == engine::PointerEventData::InputButton::Left; }
}  // namespace

void JVButtonScale::Awake() {
    // An image assigned beforehand keeps its own material. One found here on the object is given a
    // new framework material in place of whatever it had.
    if (!m_image.Get()) {
        m_image = engine::WeakRef<engine::Image>(gameObject().GetComponent<engine::Image>());
        if (engine::Image* img = m_image.Get()) img->SetMaterial(JVUIMaterial::Create());
    }
    if (engine::Image* img = m_image.Get()) {
        JVUIMaterial::OwnMaterial(*img);
        // A button authored as not interactable looks it from the start.
        if (!m_Interactable) applyGrey();
    }
}

void JVButtonScale::OnEnable() {
    m_isDown = false;
    // The flag keeps a second enable from registering the step twice. Without a scheduler it stays
    // false, so the next enable tries again.
    if (m_isLongPress && !m_LoopRegistered) {
        if (JVSchedule* schedule = JVSchedule::SP()) {
            schedule->AddScheduleEntry(JVLoopHandler::Of<&JVButtonScale::onLoop>(this), this, kLoopPriority, false);
            m_LoopRegistered = true;
        }
    }
}

void JVButtonScale::OnDisable() {
    m_isDown = false;
    if (m_LoopRegistered) {
        // Removal names the same handler and target as the registration. The flag is tested
        // instead of m_isLongPress, which may have changed since the enable.
        if (JVSchedule* schedule = JVSchedule::SP())
            schedule->RemoveSchedule(JVLoopHandler::Of<&JVButtonScale::onLoop>(this), this);
        m_LoopRegistered = false;
    }
}

void JVButtonScale::SetInteractable(bool value) {
    if (value == m_Interactable) return;
    m_Interactable = value;
    // A press under way ends with it, so the button neither stays enlarged nor keeps repeating.
    if (!value && m_isDown) release();
    applyGrey();
}

// Before Awake has found an image this does nothing; Awake then applies a false m_Interactable
// itself.
void JVButtonScale::applyGrey() {
    engine::Image* img = m_image.Get();
    if (!img) return;
    JVUIMaterial::SetGrey(*JVUIMaterial::OwnMaterial(*img), !m_Interactable);
    img->SetMaterialDirty();
}

// Sets the scale to exactly 1, not to the value it had before the press.
void JVButtonScale::release() {
    transform().SetLocalScale({1, 1, 1});
    m_isDown = false;
}

void JVButtonScale::OnPointerDown(engine::PointerEventData& eventData) {
    if (!isPrimary(eventData) || !m_Interactable) return;
    transform().SetLocalScale({scale, scale, 1});
    m_isDown = true;
}

void JVButtonScale::OnPointerUp(engine::PointerEventData& eventData) {
    if (!isPrimary(eventData) || !m_Interactable) return;
    release();
}

void JVButtonScale::OnPointerClick(engine::PointerEventData& eventData) {
    if (!isPrimary(eventData) || !m_Interactable) return;
    onClick.Invoke();
}

void JVButtonScale::onLoop(float) {
    if (m_isDown) onLongPress.Invoke();
}

void JVButtonScale::describe(engine::TypeBuilder<JVButtonScale>& b) {
    b.Name("JVButtonScale");
    b.Field("scale", &JVButtonScale::scale);
    b.Field("BtnAudio", &JVButtonScale::BtnAudio);
    b.Field("LongAudio", &JVButtonScale::LongAudio);
    b.Field("m_isLongPress", &JVButtonScale::m_isLongPress);
    b.Field("onClick", &JVButtonScale::onClick);
    b.Field("onLongPress", &JVButtonScale::onLongPress);
    b.Field("m_image", &JVButtonScale::m_image);
    b.Field("m_Interactable", &JVButtonScale::m_Interactable);
}

}  // namespace Jova
