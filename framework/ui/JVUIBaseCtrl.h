#pragma once
// Base of the panel controllers. A controller lives for the whole run, registered under its UI
// id with JVUIMananger; its view (a JVUIBaseView on the panel's scene object) exists only while
// the panel is loaded. The base operations do nothing; JVUICtrlTemplate gives them their
// meaning.
#include <string>

#include "framework/core/JVEventArgs.h"

namespace engine {
class GameObject;
}

namespace Jova {

class JVUIBaseView;

class JVUIBaseCtrl {
public:
    virtual ~JVUIBaseCtrl() = default;
    JVUIBaseCtrl(const JVUIBaseCtrl&) = delete;
    JVUIBaseCtrl& operator=(const JVUIBaseCtrl&) = delete;

    virtual void CreateUI() {}
    virtual void DestoryUI() {}
    // False while the view still has to be loaded.
    virtual bool Show() { return false; }
    virtual void Hide() {}
    // Adopts the view on a scene object that was built with a scene (JVUILink).
    virtual void Link(engine::GameObject* /*obj*/) {}
    virtual bool CompareView(const JVUIBaseView* /*view*/) const { return false; }

    // Shown, or asked to show and not asked to hide since.
    bool IsShow() const { return m_isShow || m_isLogicShow; }
    bool IsLogicShow() const { return m_isLogicShow; }
    bool IsUIRelationShip() const { return m_isUIRelationShip; }
    // Data posted with UIUserData for the panel to read when it shows; kept until the view is
    // destroyed. Null when none was posted.
    const JVEventArg& UserData() const { return m_userData; }
    void SetUserData(JVEventArg data) { m_userData = std::move(data); }

protected:
    JVUIBaseCtrl() = default;

    // Posts a UI event on the bus (nothing when there is no bus).
    static void sendUIEvent(const std::string& tag, const JVEventArgs& args);

    bool m_isShow = false;
    bool m_isLogicShow = false;
    bool m_isLoadingRes = false;
    bool m_isUIRelationShip = false;
    JVEventArg m_userData;
};

}  // namespace Jova
