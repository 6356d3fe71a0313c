#include "framework/ui/dialog/JVNativeDialog.h"

#include <utility>

#include "framework/ui/dialog/JVDialogManager.h"

namespace Jova {

JVNativeDialog::JVNativeDialog(std::string title, std::string msg, std::string ok, std::string close, Callback handle)
    : Title(std::move(title)), Msg(std::move(msg)), Close(std::move(close)), Ok(std::move(ok)), Handle(std::move(handle)) {}

void JVNativeDialog::Destroy() {
    if (ID != -1) JVDialogManager::SP().DissmissDialog(ID);
}

void JVNativeDialog::onClose(bool b) {
    if (!Handle) return;
    // Taken out first: a callback that answers this dialog again finds nothing to call.
    Callback handle = std::move(Handle);
    Handle = nullptr;
    handle(b);
}

}  // namespace Jova
