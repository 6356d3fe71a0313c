#pragma once
// Dialogs drawn by the game itself, where the platform has none (desktop): each is a modal
// panel from the template "JovaUI/DialogPanel" on a canvas of its own, drawn over everything
// and catching every tap while it is open. A press on a button answers it; so does the
// automation command `dialog ok|cancel`, for the newest open dialog.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "framework/ui/dialog/IJVNativeDialogHost.h"

namespace Jova {

class JVDialogPanel;

class JVDesktopDialogHost final : public IJVNativeDialogHost {
public:
    static constexpr const char* PanelTemplate = "JovaUI/DialogPanel";
    static constexpr const char* DefaultOkLabel = "OK";

    // The canvas is made under `owner` (the dialog manager's object) on first use.
    explicit JVDesktopDialogHost(engine::GameObject& owner);

    int ShowDialog(const std::string& title, const std::string& msg) override;
    int ShowDialogClose(const std::string& title, const std::string& msg, const std::string& close) override;
    int ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                     const std::string& close) override;
    void DissmissDialog(int id) override;

    // The newest dialog still on screen, or null.
    JVDialogPanel* TopDialog() const;
    int OpenPanels() const;

private:
    int show(const std::string& title, const std::string& msg, const std::string& ok, const std::string& close);
    engine::Transform* canvas();

    engine::WeakRef<engine::GameObject> m_Owner;
    engine::WeakRef<engine::GameObject> m_Canvas;
    std::vector<engine::WeakRef<JVDialogPanel>> m_Panels;  // in the order shown
    int m_NextId = 1;
};

// The automation command `dialog ok|cancel` (registered by the UI extras).
void RegisterDialogScriptCommand();

}  // namespace Jova
