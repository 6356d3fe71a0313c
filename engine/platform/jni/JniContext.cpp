/*
 * Gives native code its way into Java: a stored VM, an environment for the calling thread, class
 * lookup, and exceptions turned into log lines. SetJavaVM has to come first, since Env() answers
 * null until a VM is stored and FindClass turns to the application's loader once that is set.
 * Env() attaches threads the VM doesn't know and leaves a thread-local marker that detaches them.
 * Failed lookups end in CatchException, which clears the pending exception and gets its text from
 * DescribeThrowable.
 */
#include "engine/platform/jni/JniContext.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/jni/JniString.h"

namespace engine::jni {
namespace {

std::atomic<JavaVM*> g_VM{nullptr};
// This and g_LoadClass are plain pointers written after g_VM, so set-up has to finish before
// another thread looks up a class.
jobject g_ClassLoader = nullptr;     // global reference, set with the VM
jmethodID g_LoadClass = nullptr;     // ClassLoader.loadClass(String)

// Detaches a thread that Env() attached, when the thread ends.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_Attachment;

// Android's jni.h declares AttachCurrentThreadAsDaemon(JNIEnv**, ...), the JDK's (void**, ...).
template <class VM>
jint AttachAsDaemon(VM* vm, JNIEnv** env, void* args) {
    // The branch that doesn't fit is dropped only because VM is a template parameter; in an
    // ordinary function both calls would have to compile.
    if constexpr (requires { vm->AttachCurrentThreadAsDaemon(env, args); })
        return vm->AttachCurrentThreadAsDaemon(env, args);
    else
        return vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(env), args);
}

std::string SlashedName(const char* dotted) {
    std::string s(dotted);
    for (char& c : s)
        if (c == '.') c = '/';
    return s;
}

}  // namespace

void SetJavaVM(JavaVM* vm, jobject classLoader) {
    // Stored before the rest because Env() below reads it. Without a class loader the work ends
    // here and FindClass uses JNI's own lookup.
    g_VM.store(vm);
    if (!vm || !classLoader) return;
    JNIEnv* env = Env();
    if (!env) return;
    g_ClassLoader = env->NewGlobalRef(classLoader);
    jclass loaderClass = env->GetObjectClass(classLoader);
    g_LoadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
    // A method that isn't found leaves an exception pending. With g_LoadClass null again,
    // FindClass takes its fallback.
    if (CatchException(env, "ClassLoader.loadClass")) g_LoadClass = nullptr;
}

JavaVM* GetJavaVM() { return g_VM.load(); }

JNIEnv* Env() {
    JavaVM* vm = g_VM.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    jint rc = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
    if (rc != JNI_EDETACHED) return nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("Lockwyn native"), nullptr};
    // A daemon, so that the VM's shutdown never waits for one of our threads.
    JNIEnv* attached = nullptr;
    if (AttachAsDaemon(vm, &attached, &args) != JNI_OK) {
        engine::Log::Error("JNI: the thread can't be attached to the Java VM");
        return nullptr;
    }
    // Set only after an attach made here, so a thread that Java itself started is not detached by
    // us.
    t_Attachment.vm = vm;
    return attached;
}

jclass FindClass(JNIEnv* env, const char* dottedName) {
    if (!env) return nullptr;
    if (g_ClassLoader && g_LoadClass) {
        jstring name = ToJString(env, dottedName);
        auto cls = static_cast<jclass>(env->CallObjectMethod(g_ClassLoader, g_LoadClass, name));
        const bool failed = CatchException(env, std::string("loading the Java class ") + dottedName);
        env->DeleteLocalRef(name);
        // After an exception the returned reference has no meaning, so it is replaced by null.
        return failed ? nullptr : cls;
    }
    // JNI's lookup wants slashes where loadClass wants dots: "java.util.HashMap" becomes
    // "java/util/HashMap".
    jclass cls = env->FindClass(SlashedName(dottedName).c_str());
    if (CatchException(env, std::string("finding the Java class ") + dottedName)) return nullptr;
    return cls;
}

std::string DescribeThrowable(JNIEnv* env, jthrowable t) {
    if (!t) return {};
    // Uses the raw JNI lookup and clears its own exception below: FindClass and CatchException
    // would lead back into this function.
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(t, toString));
    const bool failed = env->ExceptionCheck();
    if (failed) env->ExceptionClear();
    env->DeleteLocalRef(objectClass);
    if (failed) return "a Java exception";
    std::string s = FromJString(env, text);
    env->DeleteLocalRef(text);
    return s;
}

bool CatchException(JNIEnv* env, std::string_view context) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable t = env->ExceptionOccurred();
    // The throwable is fetched first, as clearing drops it, and cleared before DescribeThrowable,
    // as JNI forbids ordinary calls while an exception is pending.
    env->ExceptionClear();
    std::string what = DescribeThrowable(env, t);
    env->DeleteLocalRef(t);
    engine::Log::Error("JNI: " + std::string(context) + " failed: " + what);
    return true;
}

jobject MakeGlobal(JNIEnv* env, jobject local) { return local ? env->NewGlobalRef(local) : nullptr; }

void ReplaceGlobal(JNIEnv* env, jobject& slot, jobject local) {
    // The new reference is made before the old one goes, so `local` may be the slot's own object.
    // A null `local` empties the slot.
    jobject fresh = MakeGlobal(env, local);
    if (slot) env->DeleteGlobalRef(slot);
    slot = fresh;
}

}  // namespace engine::jni
