#pragma once
// A button: a click (released over the button after a press on it) raises onClick while the
// button is interactable; submit does the same for the selected button.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    const char* TypeName() const override { return "Button"; }

    UiEvent<>& onClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static void describe(TypeBuilder<Button>& b);

private:
    void Press();
    UiEvent<> m_OnClick;
};

}  // namespace engine
