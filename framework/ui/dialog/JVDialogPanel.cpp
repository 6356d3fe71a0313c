/*
 * Turns a press on one of two buttons into one queued message for the dialog manager. Setup fills
 * in the texts and hooks both buttons to Answer. Answer and Dismiss share m_Answered, so a press
 * after either of them posts nothing, and both destroy the panel's object. OnDestroy then unhooks
 * the buttons.
 */
#include "framework/ui/dialog/JVDialogPanel.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/dialog/JVDialogManager.h"
#include "framework/ui/dialog/JVNativeMessageQueue.h"

namespace Jova {
namespace {

void ShowButton(engine::Button* button, engine::Text* label, const std::string& text) {
    if (!button) return;
    button->gameObject().SetActive(!text.empty());
    if (label) label->SetText(text);
}

}  // namespace

void JVDialogPanel::Setup(int id, const std::string& title, const std::string& msg, const std::string& ok,
                          const std::string& close) {
    m_Id = id;
    if (engine::Text* t = m_Title.GetAlive()) t->SetText(title);
    if (engine::Text* t = m_Msg.GetAlive()) t->SetText(msg);
    // A button counts only with a label text and a live Button, so hasOk can be false although a
    // text was given.
    m_HasOk = !ok.empty() && m_OkButton.GetAlive();
    m_HasClose = !close.empty() && m_CloseButton.GetAlive();
    ShowButton(m_OkButton.GetAlive(), m_OkLabel.GetAlive(), ok);
    ShowButton(m_CloseButton.GetAlive(), m_CloseLabel.GetAlive(), close);
    wire(m_OkButton.GetAlive(), true, m_OkHook);
    wire(m_CloseButton.GetAlive(), false, m_CloseHook);
}

void JVDialogPanel::wire(engine::Button* button, bool ok, engine::UiEvent<>::Id& id) {
    // A hook id other than 0 means the button is wired already; without this test a second Setup
    // would add a second listener.
    if (!button || id) return;
    // Held weakly, since the button may outlive the panel; a press then does nothing.
    engine::WeakRef<JVDialogPanel> self(this);
    id = button->onClick().AddListener([self, ok] {
        if (JVDialogPanel* panel = self.GetAlive()) panel->Answer(ok);
    });
}

void JVDialogPanel::Answer(bool ok) {
    if (m_Answered) return;
    m_Answered = true;
    // Posted, not called: an answer never arrives inside the press that shows or answers it.
    JVNativeMessageQueue::Post(JVDialogManager::ObjectName, ok ? "OnSubmit" : "OnCancel", std::to_string(m_Id));
    engine::Destroy(&gameObject());
}

void JVDialogPanel::Dismiss() {
    // Set so that a later press posts nothing; the manager runs the callback itself in
    // DissmissDialog.
    m_Answered = true;
    engine::Destroy(&gameObject());
}

void JVDialogPanel::OnDestroy() {
    if (engine::Button* b = m_OkButton.Get(); b && m_OkHook) b->onClick().RemoveListener(m_OkHook);
    if (engine::Button* b = m_CloseButton.Get(); b && m_CloseHook) b->onClick().RemoveListener(m_CloseHook);
}

void JVDialogPanel::describe(engine::TypeBuilder<JVDialogPanel>& b) {
    b.Name("JVDialogPanel");
    // Nothing else in this class assigns these six references; Setup copes with any that stay
    // empty.
    b.Field("m_Title", &JVDialogPanel::m_Title).Field("m_Msg", &JVDialogPanel::m_Msg);
    b.Field("m_OkButton", &JVDialogPanel::m_OkButton).Field("m_OkLabel", &JVDialogPanel::m_OkLabel);
    b.Field("m_CloseButton", &JVDialogPanel::m_CloseButton).Field("m_CloseLabel", &JVDialogPanel::m_CloseLabel);
}

}  // namespace Jova
