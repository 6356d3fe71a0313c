#pragma once
// Where dialogs are drawn: the platform's own alert dialogs (the Java class on Android) or the
// game's modal panel on the desktop. A host answers later, never inside a Show call, by
// sending OnSubmit or OnCancel with the dialog's id to the dialog manager's object (through
// JVNativeMessageQueue).
#include <string>

namespace Jova {

class IJVNativeDialogHost {
public:
    virtual ~IJVNativeDialogHost() = default;
    // Each answers the new dialog's id, or -1 when it could not be shown.
    virtual int ShowDialog(const std::string& title, const std::string& msg) = 0;
    virtual int ShowDialogClose(const std::string& title, const std::string& msg, const std::string& close) = 0;
    virtual int ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                             const std::string& close) = 0;
    // Closes the dialog without an answer of its own (the manager answers it as closed).
    virtual void DissmissDialog(int id) = 0;
};

}  // namespace Jova
