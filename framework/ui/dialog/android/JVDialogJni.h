#pragma once
// The Android host of the dialogs: static calls on the Java class
// "com.velmora.jvnative.dialog.JVDialogManager" (shipped in sdk/android/java) through the
// engine's Java VM (engine/platform/jni). Part of the framework on Android; on the desktop it is
// built for the JVM tests only.
//
//   JVShowDialog(String title, String msg) -> int id
//   JVShowDialogClose(String title, String msg, String close) -> int id
//   JVShowDialogOK(String title, String msg, String ok, String close) -> int id
//   JVDissmissDialog(int id)
//
// The Java side answers through the native method it declares,
//   static native void nativeSendMessage(String objectName, String method, String argument);
// called with ("JVDialogManager", "OnSubmit" or "OnCancel", the id in decimal) from any thread;
// the answer is delivered on the main thread in the next frame. Texts cross in standard UTF-8
// both ways (JNI's own UTF functions would garble characters beyond the BMP, such as emoji).
#include <memory>

#include "framework/ui/dialog/IJVNativeDialogHost.h"

namespace Jova {

inline constexpr const char* kJVDialogJavaClass = "com.velmora.jvnative.dialog.JVDialogManager";

std::unique_ptr<IJVNativeDialogHost> CreateAndroidDialogHost();

}  // namespace Jova
