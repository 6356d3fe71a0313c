/*
 * Declares the colour settings and the state that derived widgets build on. Pointer events set
 * protected flags, currentSelectionState ranks them together with IsInteractable, and
 * EvaluateAndTransition applies the matching colour. A derived class that overrides a handler
 * should call the base one, or the flags and the tint fall out of step.
 */
#pragma once
// Base of the interactive widgets: interactable or not, and a colour tint on its target
// graphic for the normal, highlighted (pointer over), pressed and disabled states.
#include "engine/events/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class Graphic;

// One colour per state, with a multiplier and fade time shared by them all. The registered names
// carry an m_ prefix that the members lack, so the two must be matched by hand.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    // Used for state changes; instant transitions pass zero instead.
    float fadeDuration = 0.1f;
    static void describe(TypeBuilder<ColorBlock>& b) {
        b.Name("ColorBlock");
        b.Field("m_NormalColor", &ColorBlock::normalColor).Field("m_HighlightedColor", &ColorBlock::highlightedColor);
        b.Field("m_PressedColor", &ColorBlock::pressedColor).Field("m_DisabledColor", &ColorBlock::disabledColor);
        b.Field("m_ColorMultiplier", &ColorBlock::colorMultiplier).Field("m_FadeDuration", &ColorBlock::fadeDuration);
    }
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    Transition transition() const { return m_Transition; }
    // This and SetColors only store the setting; the graphic changes at the next state evaluation.
    void SetTransition(Transition t) { m_Transition = t; }
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& c) { m_Colors = c; }
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    // State and press handling ask this method rather than the field, so an override can add
    // further conditions.
    virtual bool IsInteractable() const { return m_Interactable; }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    static void describe(TypeBuilder<Selectable>& b);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void EvaluateAndTransition(bool instant);

    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    // Weak, so the widget does not keep the graphic alive and has to check for null at each use.
    WeakRef<Graphic> m_TargetGraphic;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    // Follows select and deselect events; left out of the state ranking.
    bool m_HasSelection = false;
};

template <>
struct EnumTraits<Selectable::Transition> {
    // The array size is written out, so a new transition needs both an entry here and a larger
    // count.
    static constexpr std::array<std::pair<const char*, Selectable::Transition>, 2> names{
        {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}}};
};

}  // namespace engine
