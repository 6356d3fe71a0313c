#pragma once
// Shows the platform's alert dialogs and routes their answers back to the callers. The one
// instance lives on a hidden scene object named "JVDialogManager" that survives scene loads;
// the native side answers by sending OnSubmit or OnCancel, with the dialog's id as decimal
// text, to that object. A dialog is answered once; a second answer for its id is logged as
// "undefined id:<id>".
//
// The dialogs are drawn by a host: the Java class on Android, the game's own modal panel
// elsewhere (JVDesktopDialogHost).
#include <map>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "framework/ui/dialog/IJVNativeDialogHost.h"
#include "framework/ui/dialog/JVNativeDialog.h"

namespace Jova {

class JVDialogManager : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "JVDialogManager";

    const char* TypeName() const override { return "JVDialogManager"; }

    // The instance, made on first use.
    static JVDialogManager& SP();
    // Whether the instance exists now (without making it).
    static bool Exists();

    void Init() {}
    // Forgets every dialog waiting for its answer.
    void Destroy();

    std::shared_ptr<JVNativeDialog> ShowDialog(const std::string& title, const std::string& msg,
                                               JVNativeDialog::Callback handle);
    std::shared_ptr<JVNativeDialog> ShowDialogClose(const std::string& title, const std::string& msg,
                                                    const std::string& close, JVNativeDialog::Callback handle);
    std::shared_ptr<JVNativeDialog> ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                                                 const std::string& close, JVNativeDialog::Callback handle);
    void DissmissDialog(int id);

    // The native side's answers.
    void OnSubmit(const std::string& idStr);
    void OnCancel(const std::string& idStr);

    bool OnMessage(std::string_view message, const std::string& argument) override;

    // The rating prompt's texts, by the device language.
    std::string DisLable;
    std::string OKLable;
    std::string CancelLable;

    // Dialogs shown and not yet answered.
    std::size_t OpenCount() const { return _delegates.size(); }
    bool IsOpen(int id) const { return _delegates.contains(id); }

    IJVNativeDialogHost* host() const { return m_Host.get(); }
    // Replaces the host (tests, other platforms).
    void SetHost(std::unique_ptr<IJVNativeDialogHost> host) { m_Host = std::move(host); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void _init();
    std::shared_ptr<JVNativeDialog> registerShown(std::shared_ptr<JVNativeDialog> dialog, int id);
    void answer(const std::string& idStr, bool submit);

    static engine::WeakRef<JVDialogManager> _instance;
    std::map<int, std::shared_ptr<JVNativeDialog>> _delegates;
    std::unique_ptr<IJVNativeDialogHost> m_Host;
};

}  // namespace Jova
