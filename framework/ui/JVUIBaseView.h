#pragma once
// The view of a panel: the component on the root of the panel's object template. Panel views
// derive from it. It knows its controller while the controller holds it, and takes the
// controller back to "not loaded" when its object is destroyed by anything else (a scene
// unload, code).
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "framework/ui/JVUIVo.h"

namespace Jova {

class JVUIBaseCtrl;

class JVUIBaseView : public engine::Behaviour {
public:
    const char* TypeName() const override { return "JVUIBaseView"; }

    // A view with a parent is switched on; a fresh one (at the scene root) is handed to the UI
    // canvas, keeping the active state its template gave it.
    virtual void Show();
    virtual void Hide();
    // Asks for the panel to be hidden (close buttons call it, also as the message "CloseView").
    virtual void CloseView();

    void Init(JVUIBaseCtrl* ctrl, const JVUIVo& vo);
    // The controller lets go of the view.
    void CtrlDestroy() { m_ctrl = nullptr; }

    int Oder() const { return m_Oder; }
    int UIID() const { return m_uiID; }
    JVUIBaseCtrl* Ctrl() const { return m_ctrl; }

    bool OnMessage(std::string_view message, const std::string& argument) override;

    static void describe(engine::TypeBuilder<JVUIBaseView>& b);

protected:
    void OnDestroy() override;

    int m_uiID = 0;
    // Controllers are plain objects that live for the whole run and clear this before they let
    // go of the view, so the pointer never outlives its target.
    JVUIBaseCtrl* m_ctrl = nullptr;
    int m_Oder = 0;
};

}  // namespace Jova
