#pragma once
// Routes the UI events of the bus to the panel controllers registered under their UI ids.
// Nobody calls a controller to open or close a panel; code posts UIShow, UIHide, ... with the
// id and the manager finds the controller. Events for an id without a controller are ignored.
//
//   JVUIMananger::SP().RegisterUICtrl(UIConfig::Tip, std::make_unique<LWTipCtrl>(vo));
//   JVEventManager::SP()->ExecuteEvent(JVUIEvent::UIShow, {UIConfig::Tip});
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/JVEventArgs.h"
#include "framework/core/JVSingleton.h"
#include "framework/ui/JVUIBaseCtrl.h"

namespace Jova {

class JVEventManager;

class JVUIMananger : public JVSingleton<JVUIMananger> {
public:
    // The manager owns its controllers. An id holds one controller: registering another under
    // a taken id is refused with an error and answers false (the first one stays).
    bool RegisterUICtrl(int uiName, std::unique_ptr<JVUIBaseCtrl> ctrl);
    // Destroys the controller's view and forgets the controller.
    void RemoveUICtrl(int uiName);
    JVUIBaseCtrl* GetUICtrl(int uiName) const;
    template <class T>
    T* GetUICtrl(int uiName) const {
        return dynamic_cast<T*>(GetUICtrl(uiName));
    }
    std::size_t CtrlCount() const { return m_UIDics.size(); }

    // Subscribes the UI handlers to the current event bus (done at construction; again when
    // tools or tests replaced the bus). Subscribing twice on one bus changes nothing.
    void Rebind();
    // Tools and tests: removes every controller, destroying their views.
    void RemoveAllUICtrl();

private:
    friend class JVSingleton<JVUIMananger>;
    JVUIMananger();
    ~JVUIMananger() = default;

    void _onCreateUI(std::string_view tag, const JVEventArgs& args);
    void _onShowUI(std::string_view tag, const JVEventArgs& args);
    void _onHideUI(std::string_view tag, const JVEventArgs& args);
    void _onDestroyUI(std::string_view tag, const JVEventArgs& args);
    void _onDestroyUIAll(std::string_view tag, const JVEventArgs& args);
    void _onUserData(std::string_view tag, const JVEventArgs& args);
    JVUIBaseCtrl* ctrlOf(const JVEventArgs& args) const;

    std::unordered_map<int, std::unique_ptr<JVUIBaseCtrl>> m_UIDics;
    std::vector<int> m_RegistrationOrder;  // ids in the order they were registered
};

}  // namespace Jova
