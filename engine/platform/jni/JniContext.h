#pragma once
// The process's one Java VM, held here for every native part that talks to Java (the SDK
// bridge, the native dialogs): the calling thread's JNI environment, class lookup through the
// application's class loader, and the reporting of Java exceptions. Written against <jni.h>
// only; on Android the engine sets the VM at start (SetJavaVMFromSdl), elsewhere tests do.
#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

// Set once by the platform start-up (on Android from SDL's JNI environment). Optionally a
// class loader object (e.g. the activity's) used to find application classes from any thread.
void SetJavaVM(JavaVM* vm, jobject classLoader = nullptr);
JavaVM* GetJavaVM();
#ifdef __ANDROID__
// SetJavaVM with SDL's VM and the activity's class loader; the SDL backend calls it on open.
void SetJavaVMFromSdl();
#endif

// The calling thread's environment; a thread the VM doesn't know is attached (and detached
// again when it ends). Null without a VM.
JNIEnv* Env();

// A class by its dotted Java name ("java.util.HashMap"), as a local reference; null (with an
// error logged) when it can't be found.
jclass FindClass(JNIEnv* env, const char* dottedName);

// If a Java exception is pending: logs it with `context`, clears it and answers true.
bool CatchException(JNIEnv* env, std::string_view context);
// The text of a throwable (its toString()).
std::string DescribeThrowable(JNIEnv* env, jthrowable t);

// Global references that live until the process ends (the bridge never releases its Java
// objects). Replacing one releases the old reference.
jobject MakeGlobal(JNIEnv* env, jobject local);
void ReplaceGlobal(JNIEnv* env, jobject& slot, jobject local);

// Pops every local reference made inside its scope.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 16) : m_Env(env) { m_Pushed = env->PushLocalFrame(capacity) == 0; }
    ~LocalFrame() {
        if (m_Pushed) m_Env->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_Env;
    bool m_Pushed;
};

}  // namespace engine::jni
