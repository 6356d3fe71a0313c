/*
 * Turns each native answer into one callback by way of a map from dialog id to waiting dialog. A
 * show call builds the dialog, asks the host for an id and files the dialog under it. The answer
 * comes back through the message queue, which Update drains, and goes by OnMessage to answer(),
 * which looks the id up, runs the callback and erases the entry. DissmissDialog takes the same
 * last steps without waiting for the native side.
 */
#include "framework/ui/dialog/JVDialogManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "framework/core/JVUtility.h"
#include "framework/ui/dialog/JVDesktopDialogHost.h"
#include "framework/ui/dialog/JVNativeMessageQueue.h"
#ifdef __ANDROID__
#include "framework/ui/dialog/android/JVDialogJni.h"
#endif

namespace Jova {
namespace {

const char* const kUndefinedId = "undefined id:";

std::unique_ptr<IJVNativeDialogHost> PlatformHost(engine::GameObject& owner) {
#ifdef __ANDROID__
    (void)owner;
    return CreateAndroidDialogHost();
#else
    return std::make_unique<JVDesktopDialogHost>(owner);
#endif
}

// The whole text must be a decimal int: "12" gives 12, while "12a", " 12", an empty text and a
// number too large for int are refused. On false, id must not be used.
bool ParseId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

engine::WeakRef<JVDialogManager> JVDialogManager::_instance;

bool JVDialogManager::Exists() { return _instance.GetAlive() != nullptr; }

JVDialogManager& JVDialogManager::SP() {
    if (JVDialogManager* alive = _instance.GetAlive()) return *alive;
    engine::GameObject& go = engine::GameObject::Create(ObjectName);
    JVDialogManager& manager = go.AddComponent<JVDialogManager>();
    _instance = engine::WeakRef<JVDialogManager>(&manager);
    go.SetHidden(true);
    manager._init();
    engine::DontDestroyOnLoad(go);
    return manager;
}

void JVDialogManager::_init() {
    if (JVUtility::IsChinese()) {
        DisLable = "您喜欢这个游戏吗？请给这款游戏评分吧！";
        OKLable = "立刻评价";
        CancelLable = "残忍拒绝";
    } else {
        DisLable = "Do you like this game？Please rate this game！";
        OKLable = "OK";
        CancelLable = "Cancel";
    }
    _delegates.clear();
    m_Host = PlatformHost(gameObject());
}

// The callbacks are dropped without being run; an answer that comes later for one of these ids is
// only logged.
void JVDialogManager::Destroy() { _delegates.clear(); }

std::shared_ptr<JVNativeDialog> JVDialogManager::ShowDialog(const std::string& title, const std::string& msg,
                                                            JVNativeDialog::Callback handle) {
    auto dialog = std::make_shared<JVNativeDialog>(title, msg, "", "", std::move(handle));
    // The id is known only after the host has shown the dialog. An answer posted to the queue in
    // the meantime waits there until Update, when the entry exists.
    return registerShown(dialog, m_Host ? m_Host->ShowDialog(title, msg) : -1);
}

std::shared_ptr<JVNativeDialog> JVDialogManager::ShowDialogClose(const std::string& title, const std::string& msg,
                                                                 const std::string& close,
                                                                 JVNativeDialog::Callback handle) {
    auto dialog = std::make_shared<JVNativeDialog>(title, msg, "", close, std::move(handle));
    return registerShown(dialog, m_Host ? m_Host->ShowDialogClose(title, msg, close) : -1);
}

std::shared_ptr<JVNativeDialog> JVDialogManager::ShowDialogOK(const std::string& title, const std::string& msg,
                                                              const std::string& ok, const std::string& close,
                                                              JVNativeDialog::Callback handle) {
    auto dialog = std::make_shared<JVNativeDialog>(title, msg, ok, close, std::move(handle));
    return registerShown(dialog, m_Host ? m_Host->ShowDialogOK(title, msg, ok, close) : -1);
}

std::shared_ptr<JVNativeDialog> JVDialogManager::registerShown(std::shared_ptr<JVNativeDialog> dialog, int id) {
    if (id == -1) {
        engine::Log::Error("JVDialogManager: the dialog \"" + dialog->Title + "\" could not be shown on this platform");
        return dialog;
    }
    dialog->ID = id;
    if (auto old = _delegates.find(id); old != _delegates.end()) {
        // Ids are unique while dialogs are open; the older dialog can't be answered any more.
        engine::Log::Error("JVDialogManager: the native side gave the id " + std::to_string(id) +
                           " to a second open dialog; the first one is answered as closed");
        std::shared_ptr<JVNativeDialog> first = old->second;
        // Erased before the callback, so the slot is free while it runs. Example: A holds id 4 and
        // B is given 4 as well; A hears false, then 4 maps to B.
        _delegates.erase(old);
        first->onClose(false);
    }
    _delegates[id] = dialog;
    return dialog;
}

void JVDialogManager::DissmissDialog(int id) {
    // The host is told even when the id is unknown here. An answer already queued for this dialog
    // will find no entry and is only logged.
    if (m_Host) m_Host->DissmissDialog(id);
    auto it = _delegates.find(id);
    if (it == _delegates.end()) {
        engine::Log::Warning(kUndefinedId + std::to_string(id));
        return;
    }
    // This copy keeps the dialog alive if its callback empties the map, for instance through
    // Destroy().
    std::shared_ptr<JVNativeDialog> dialog = it->second;
    dialog->onClose(false);
    // Erased by id, not through `it`: the callback may already have removed the entry, which makes
    // the iterator invalid but this call harmless.
    _delegates.erase(id);
}

void JVDialogManager::OnSubmit(const std::string& idStr) { answer(idStr, true); }
void JVDialogManager::OnCancel(const std::string& idStr) { answer(idStr, false); }

void JVDialogManager::answer(const std::string& idStr, bool submit) {
    int id = 0;
    // Text that is no id and an id nobody waits for end the same way: a warning and no callback.
    auto it = ParseId(idStr, id) ? _delegates.find(id) : _delegates.end();
    if (it == _delegates.end()) {
        engine::Log::Warning(kUndefinedId + idStr);
        return;
    }
    std::shared_ptr<JVNativeDialog> dialog = it->second;
    dialog->onClose(submit);
    _delegates.erase(id);
}

bool JVDialogManager::OnMessage(std::string_view message, const std::string& argument) {
    if (message == "OnSubmit") {
        OnSubmit(argument);
        return true;
    }
    if (message == "OnCancel") {
        OnCancel(argument);
        return true;
    }
    return false;
}

void JVDialogManager::Update() { JVNativeMessageQueue::Deliver(); }

void JVDialogManager::OnDestroy() {
    m_Host.reset();
    // Only its own registration is cleared, so the destruction of an extra instance leaves the
    // current one reachable.
    if (_instance.Get() == this) _instance.Reset();
}

}  // namespace Jova
