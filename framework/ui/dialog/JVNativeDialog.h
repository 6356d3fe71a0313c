#pragma once
// One platform alert dialog, shown or to be shown: its texts, the id the native side gave it
// (-1 until shown) and the callback that hears the answer once: true for OK, false for close
// or dismiss.
#include <functional>
#include <string>

namespace Jova {

class JVNativeDialog {
public:
    using Callback = std::function<void(bool)>;

    JVNativeDialog(std::string title, std::string msg, std::string ok, std::string close, Callback handle);

    // Closes the dialog on the native side when it was shown (answered there as closed).
    void Destroy();
    // The answer: runs the callback once, then forgets it.
    void onClose(bool b);

    int ID = -1;
    std::string Title;
    std::string Msg;
    std::string Close;
    std::string Ok;
    Callback Handle;
};

}  // namespace Jova
