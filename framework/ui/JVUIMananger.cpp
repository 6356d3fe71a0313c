/*
 * Turns UI events into calls on the controller registered under the id in the first argument. The
 * map owns the controllers, while a separate id list gives bulk operations a fixed order that the
 * unordered map lacks, so both must change together. Controllers run hooks that may post further
 * events, which is why removal and bulk destruction are written to survive changes made underneath
 * them.
 */
#include "framework/ui/JVUIMananger.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"

namespace Jova {

JVUIMananger::JVUIMananger() { Rebind(); }

void JVUIMananger::Rebind() {
    JVEventManager* bus = JVEventManager::SP();
    // Without a bus nothing is subscribed and nothing is logged; the next accepted registration
    // tries again.
    if (!bus) return;
    using H = JVEventHandler;
    bus->AddEvent(JVUIEvent::UICreate, H::Of<&JVUIMananger::_onCreateUI>(this), this);
    bus->AddEvent(JVUIEvent::UIShow, H::Of<&JVUIMananger::_onShowUI>(this), this);
    bus->AddEvent(JVUIEvent::UIHide, H::Of<&JVUIMananger::_onHideUI>(this), this);
    bus->AddEvent(JVUIEvent::UIDestory, H::Of<&JVUIMananger::_onDestroyUI>(this), this);
    bus->AddEvent(JVUIEvent::UIDestoryAll, H::Of<&JVUIMananger::_onDestroyUIAll>(this), this);
    bus->AddEvent(JVUIEvent::UIUserData, H::Of<&JVUIMananger::_onUserData>(this), this);
}

bool JVUIMananger::RegisterUICtrl(int uiName, std::unique_ptr<JVUIBaseCtrl> ctrl) {
    if (!ctrl) {
        engine::Log::Error("JVUIMananger.RegisterUICtrl: no controller given for UI " + std::to_string(uiName));
        return false;
    }
    if (m_UIDics.contains(uiName)) {
        engine::Log::Error("JVUIMananger.RegisterUICtrl: UI " + std::to_string(uiName) +
                           " already has a controller; the second one is not registered");
        return false;
    }
    // The manager may have been made before the director's bus existed.
    Rebind();
    m_UIDics.emplace(uiName, std::move(ctrl));
    m_RegistrationOrder.push_back(uiName);
    return true;
}

void JVUIMananger::RemoveUICtrl(int uiName) {
    auto it = m_UIDics.find(uiName);
    if (it == m_UIDics.end()) return;
    // Ownership leaves the map before the view is destroyed, so events posted by the clean-up
    // hooks no longer find this controller. The local pointer keeps it alive until DestoryUI has
    // finished.
    std::unique_ptr<JVUIBaseCtrl> ctrl = std::move(it->second);
    m_UIDics.erase(it);
    std::erase(m_RegistrationOrder, uiName);
    ctrl->DestoryUI();
}

void JVUIMananger::RemoveAllUICtrl() {
    // RemoveUICtrl erases from m_RegistrationOrder, so looping over the member itself would
    // invalidate the iterators.
    const std::vector<int> ids = m_RegistrationOrder;
    for (int id : ids) RemoveUICtrl(id);
}

JVUIBaseCtrl* JVUIMananger::GetUICtrl(int uiName) const {
    auto it = m_UIDics.find(uiName);
    return it == m_UIDics.end() ? nullptr : it->second.get();
}

JVUIBaseCtrl* JVUIMananger::ctrlOf(const JVEventArgs& args) const {
    if (args.Empty()) return nullptr;
    return GetUICtrl(args.Int(0));
}

void JVUIMananger::_onCreateUI(std::string_view, const JVEventArgs& args) {
    if (JVUIBaseCtrl* ctrl = ctrlOf(args)) ctrl->CreateUI();
}

void JVUIMananger::_onShowUI(std::string_view, const JVEventArgs& args) {
    JVUIBaseCtrl* ctrl = ctrlOf(args);
    // With a JVUICtrlTemplate controller, Show on an unloaded panel returns false but remembers
    // the wish. CreateUI then loads the view and posts UIShow again, which comes back here and
    // succeeds. A failed load clears the wish, so the event does not repeat.
    if (ctrl && !ctrl->Show()) ctrl->CreateUI();
}

void JVUIMananger::_onHideUI(std::string_view, const JVEventArgs& args) {
    JVUIBaseCtrl* ctrl = ctrlOf(args);
    // Hide runs the hided() hook each time it is called, so the check keeps that hook from running
    // for a panel that is not shown.
    if (ctrl && ctrl->IsShow()) ctrl->Hide();
}

void JVUIMananger::_onDestroyUI(std::string_view, const JVEventArgs& args) {
    if (JVUIBaseCtrl* ctrl = ctrlOf(args)) ctrl->DestoryUI();
}

void JVUIMananger::_onDestroyUIAll(std::string_view, const JVEventArgs&) {
    // Over a copy: a controller's clean-up may register or remove others.
    const std::vector<int> ids = m_RegistrationOrder;
    // Each id is looked up afresh, so one removed by an earlier clean-up gives null and is
    // skipped. Controllers registered during the loop are not visited.
    for (int id : ids)
        if (JVUIBaseCtrl* ctrl = GetUICtrl(id)) ctrl->DestoryUI();
}

void JVUIMananger::_onUserData(std::string_view, const JVEventArgs& args) {
    JVUIBaseCtrl* ctrl = ctrlOf(args);
    if (!ctrl) return;
    // An event with only the id passes an empty JVEventArg, so {7} hands panel 7 no data while {7,
    // data} hands it data.
    ctrl->SetUserData(args.Count() > 1 ? args[1] : JVEventArg());
}

}  // namespace Jova
