#pragma once
// The Android host of the dialogs: static calls on the Java class
// "com.velmora.jvnative.dialog.JVDialogManager" through JNI. Compiled on Android only.
//
//   JVShowDialog(String title, String msg) -> int id
//   JVShowDialogClose(String title, String msg, String close) -> int id
//   JVShowDialogOK(String title, String msg, String ok, String close) -> int id
//   JVDissmissDialog(int id)
//
// The Java side answers through the native method it declares,
//   static native void nativeSendMessage(String objectName, String method, String argument);
// called with ("JVDialogManager", "OnSubmit" or "OnCancel", the id in decimal) from any thread;
// the answer is delivered on the main thread in the next frame.
#ifdef __ANDROID__
#include <jni.h>

#include <memory>

#include "framework/ui/dialog/IJVNativeDialogHost.h"

namespace Jova {

inline constexpr const char* kJVDialogJavaClass = "com/velmora/jvnative/dialog/JVDialogManager";

// Set once by the platform start-up (from SDL's JNI environment), with the activity's class
// loader so that application classes are found from any thread.
void SetDialogJavaVM(JavaVM* vm, jobject classLoader);

std::unique_ptr<IJVNativeDialogHost> CreateAndroidDialogHost();

}  // namespace Jova
#endif
