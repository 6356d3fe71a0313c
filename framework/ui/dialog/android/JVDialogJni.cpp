#ifdef __ANDROID__
#include "framework/ui/dialog/android/JVDialogJni.h"

#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "framework/ui/dialog/JVNativeMessageQueue.h"

namespace Jova {
namespace {

JavaVM* g_VM = nullptr;
jobject g_ClassLoader = nullptr;  // global reference
jmethodID g_LoadClass = nullptr;

JNIEnv* Env() {
    if (!g_VM) return nullptr;
    void* env = nullptr;
    if (g_VM->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;  // the main thread is attached by SDL
    return static_cast<JNIEnv*>(env);
}

bool CatchException(JNIEnv* env, const char* context) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    engine::Log::Error(std::string("JVDialogManager (Java): ") + context + " threw an exception");
    return true;
}

std::string FromJString(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;
}

// A class handle for one call, released by the caller.
jclass DialogClass(JNIEnv* env) {
    if (g_ClassLoader && g_LoadClass) {
        std::string dotted = kJVDialogJavaClass;
        for (char& c : dotted)
            if (c == '/') c = '.';
        jstring name = env->NewStringUTF(dotted.c_str());
        auto cls = static_cast<jclass>(env->CallObjectMethod(g_ClassLoader, g_LoadClass, name));
        env->DeleteLocalRef(name);
        if (CatchException(env, "loading the dialog class")) return nullptr;
        return cls;
    }
    jclass cls = env->FindClass(kJVDialogJavaClass);
    if (CatchException(env, "finding the dialog class")) return nullptr;
    return cls;
}

void JNICALL NativeSendMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring argument) {
    JVNativeMessageQueue::Post(FromJString(env, objectName), FromJString(env, method), FromJString(env, argument));
}

void BindNatives(JNIEnv* env, jclass cls) {
    static bool bound = false;
    if (bound) return;
    JNINativeMethod m{const_cast<char*>("nativeSendMessage"),
                      const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                      reinterpret_cast<void*>(&NativeSendMessage)};
    if (env->RegisterNatives(cls, &m, 1) != JNI_OK) {
        CatchException(env, "binding nativeSendMessage");
        engine::Log::Error("JVDialogManager (Java): the class does not declare nativeSendMessage; answers can't arrive");
        return;
    }
    bound = true;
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
        JNIEnv* env = Env();
        if (!env) return;
        jclass cls = DialogClass(env);
        if (!cls) return;
        jmethodID m = env->GetStaticMethodID(cls, "JVDissmissDialog", "(I)V");
        if (!CatchException(env, "JVDissmissDialog lookup") && m) {
            env->CallStaticVoidMethod(cls, m, static_cast<jint>(id));
            CatchException(env, "JVDissmissDialog");
        }
        env->DeleteLocalRef(cls);
    }

private:
    int callShow(const char* name, const char* signature, std::initializer_list<std::string> texts) {
        JNIEnv* env = Env();
        if (!env) {
            engine::Log::Error("JVDialogManager (Java): no Java VM");
            return -1;
        }
        jclass cls = DialogClass(env);
        if (!cls) return -1;
        BindNatives(env, cls);
        int id = -1;
        jmethodID m = env->GetStaticMethodID(cls, name, signature);
        if (!CatchException(env, name) && m) {
            jvalue args[4] = {};
            jstring made[4] = {};
            int n = 0;
            for (const std::string& t : texts) {
                made[n] = env->NewStringUTF(t.c_str());
                args[n].l = made[n];
                ++n;
            }
            jint result = env->CallStaticIntMethodA(cls, m, args);
            if (!CatchException(env, name)) id = result;
            for (int i = 0; i < n; ++i) env->DeleteLocalRef(made[i]);
        }
        env->DeleteLocalRef(cls);
        return id;
    }
};

}  // namespace

void SetDialogJavaVM(JavaVM* vm, jobject classLoader) {
    g_VM = vm;
    JNIEnv* env = Env();
    if (!env || !classLoader) return;
    g_ClassLoader = env->NewGlobalRef(classLoader);
    jclass loaderClass = env->GetObjectClass(classLoader);
    g_LoadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
    if (CatchException(env, "ClassLoader.loadClass")) g_LoadClass = nullptr;
}

std::unique_ptr<IJVNativeDialogHost> CreateAndroidDialogHost() { return std::make_unique<AndroidDialogHost>(); }

}  // namespace Jova
#endif
