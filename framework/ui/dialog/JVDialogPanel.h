#pragma once
// The game's modal dialog panel (template "JovaUI/DialogPanel"): a title, a message and up to
// two buttons. A press answers the dialog (OnSubmit for OK, OnCancel for close) through the
// dialog manager's object in the next frame and removes the panel.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jova {

class JVDialogPanel : public engine::Behaviour {
public:
    const char* TypeName() const override { return "JVDialogPanel"; }

    // An empty label hides its button.
    void Setup(int id, const std::string& title, const std::string& msg, const std::string& ok, const std::string& close);
    // Answers once and removes the panel; later calls do nothing.
    void Answer(bool ok);
    // Removes the panel without an answer (the dialog was dismissed by code).
    void Dismiss();

    int dialogId() const { return m_Id; }
    bool answered() const { return m_Answered; }
    bool hasOk() const { return m_HasOk; }
    bool hasClose() const { return m_HasClose; }

    static void describe(engine::TypeBuilder<JVDialogPanel>& b);

protected:
    void OnDestroy() override;

private:
    void wire(engine::Button* button, bool ok, engine::UiEvent<>::Id& id);

    engine::WeakRef<engine::Text> m_Title;
    engine::WeakRef<engine::Text> m_Msg;
    engine::WeakRef<engine::Button> m_OkButton;
    engine::WeakRef<engine::Text> m_OkLabel;
    engine::WeakRef<engine::Button> m_CloseButton;
    engine::WeakRef<engine::Text> m_CloseLabel;

    int m_Id = -1;
    bool m_Answered = false;
    bool m_HasOk = false;
    bool m_HasClose = false;
    engine::UiEvent<>::Id m_OkHook = 0;
    engine::UiEvent<>::Id m_CloseHook = 0;
};

}  // namespace Jova
