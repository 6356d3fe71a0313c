/*
 * Carries dialog calls from C++ to static Java methods and the Java answers back into the message
 * queue. Each show goes through callShow, which makes sure the native answer method is bound,
 * converts the texts and returns Java's id. Answers do not come back through the host object:
 * NativeSendMessage posts them for the manager to pick up.
 */
#include "framework/ui/dialog/android/JVDialogJni.h"

#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/jni/JniContext.h"
#include "engine/platform/jni/JniString.h"
#include "framework/ui/dialog/JVNativeMessageQueue.h"

namespace Jova {
namespace {

namespace jni = engine::jni;

// Runs on whatever thread Java calls from, so it only copies the strings into the queue and
// touches no scene object.
void JNICALL NativeSendMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring argument) {
    JVNativeMessageQueue::Post(jni::FromJString(env, objectName), jni::FromJString(env, method),
                               jni::FromJString(env, argument));
}

// The Java class declares nativeSendMessage; bound once, on the first call that finds it.
bool BindNatives(JNIEnv* env, jclass cls) {
    static bool bound = false;
    if (bound) return true;
    JNINativeMethod m{const_cast<char*>("nativeSendMessage"),
                      const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                      reinterpret_cast<void*>(&NativeSendMessage)};
    if (env->RegisterNatives(cls, &m, 1) != JNI_OK) {
        // A failed RegisterNatives leaves a Java exception pending, which has to be dealt with
        // before further JNI calls. `bound` stays false, so the next show tries again.
        jni::CatchException(env, "binding JVDialogManager.nativeSendMessage");
        engine::Log::Error("JVDialogManager (Java): the class does not declare nativeSendMessage; answers can't arrive");
        return false;
    }
    bound = true;
    return true;
}

class AndroidDialogHost final : public IJVNativeDialogHost {
public:
    int ShowDialog(const std::string& title, const std::string& msg) override {
        return callShow("JVShowDialog", "(Ljava/lang/String;Ljava/lang/String;)I", {title, msg});
    }
    int ShowDialogClose(const std::string& title, const std::string& msg, const std::string& close) override {
        return callShow("JVShowDialogClose", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I",
                        {title, msg, close});
    }
    int ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                     const std::string& close) override {
        return callShow("JVShowDialogOK",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I",
                        {title, msg, ok, close});
    }
    void DissmissDialog(int id) override {
        JNIEnv* env = jni::Env();
        if (!env) return;
        jni::LocalFrame frame(env);
        jclass cls = jni::FindClass(env, kJVDialogJavaClass);
        if (!cls) return;
        jmethodID m = env->GetStaticMethodID(cls, "JVDissmissDialog", "(I)V");
        // CatchException stands first so that it runs even when m is null: a failed lookup returns
        // null with an exception pending.
        if (jni::CatchException(env, "JVDialogManager.JVDissmissDialog") || !m) return;
        env->CallStaticVoidMethod(cls, m, static_cast<jint>(id));
        jni::CatchException(env, "JVDialogManager.JVDissmissDialog");
    }

private:
    // The new dialog's id, or -1 (the manager then answers the dialog as closed).
    int callShow(const char* name, const char* signature, std::initializer_list<std::string> texts) {
        JNIEnv* env = jni::Env();
        if (!env) {
            engine::Log::Error(std::string("JVDialogManager (Java): no Java VM for ") + name);
            return -1;
        }
        jni::LocalFrame frame(env);
        jclass cls = jni::FindClass(env, kJVDialogJavaClass);
        // Bound before the Java call, since a dialog shown without it would have no way to answer.
        if (!cls || !BindNatives(env, cls)) return -1;
        jmethodID m = env->GetStaticMethodID(cls, name, signature);
        if (jni::CatchException(env, std::string("JVDialogManager.") + name) || !m) return -1;
        jvalue args[4] = {};
        int n = 0;
        // The texts fill args in the order of the signature's parameters. ShowDialogClose fills
        // args[0] to args[2] and Java reads no fourth; a call with more than four texts would need
        // a larger array.
        for (const std::string& t : texts) args[n++].l = jni::ToJString(env, t);
        const jint id = env->CallStaticIntMethodA(cls, m, args);
        // Checked before id is used, since the result of a call that threw has no meaning.
        if (jni::CatchException(env, std::string("JVDialogManager.") + name)) return -1;
        return id;
    }
};

}  // namespace

std::unique_ptr<IJVNativeDialogHost> CreateAndroidDialogHost() { return std::make_unique<AndroidDialogHost>(); }

}  // namespace Jova
