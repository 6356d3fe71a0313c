/*
 * Receives the SDK's ad callbacks from Java and hands them to the listener registered in
 * JVPluginSDKMgr. The constructor binds the handler class's native method, asks its static create
 * for a proxy of the listener interface and keeps that proxy. A callback then arrives in
 * NativeDispatch, and Dispatch picks the listener method by name and parameter types; both are
 * static and need no JVADSListener object. The onAd methods serve callers in C++ and end at the
 * same listener.
 */
#include "sdk/android/JVADSListener.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/android/Jni.h"
#include "sdk/android/Utils.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

namespace Jova {
namespace {

// Catches everything, because a C++ exception must not unwind into the Java VM. The answer is null
// in every case, and Dispatch's bool is ignored.
jobject NativeDispatch(JNIEnv* env, jclass, jstring name, jobjectArray types, jobjectArray args) {
    try {
        JVADSListener::Dispatch(env, name, types, args);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("JVADSListener: an ad event handler failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("JVADSListener: an ad event handler failed");
    }
    return nullptr;
}

// The handler class's native method is bound once; later proxies reuse it.
bool BindHandler(JNIEnv* env, jclass handler) {
    static bool bound = false;
    if (bound) return true;
    // The signature must match the Java declaration exactly: a String, a Class array and an Object
    // array in, an Object out. The jclass parameter of NativeDispatch goes with a static Java
    // method.
    JNINativeMethod m{const_cast<char*>("dispatch"),
                      const_cast<char*>("(Ljava/lang/String;[Ljava/lang/Class;[Ljava/lang/Object;)Ljava/lang/Object;"),
                      reinterpret_cast<void*>(&NativeDispatch)};
    // A failure leaves a Java exception pending, which has to be dealt with before further JNI
    // calls. bound stays false, so the next constructor call tries again.
    if (env->RegisterNatives(handler, &m, 1) != JNI_OK) {
        jni::CatchException(env, "binding the native ad listener");
        return false;
    }
    bound = true;
    return true;
}

// Asks Java for the name: "java.lang.String" for a String parameter, "float" for the primitive. If
// getName throws, its result isn't used and n is null.
std::string ClassName(JNIEnv* env, jobject cls) {
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    auto n = static_cast<jstring>(env->CallObjectMethod(cls, getName));
    if (jni::CatchException(env, "Class.getName")) n = nullptr;
    std::string s = jni::FromJString(env, n);
    env->DeleteLocalRef(n);
    env->DeleteLocalRef(classClass);
    return s;
}

}  // namespace

JVADSListener::JVADSListener() {
    JNIEnv* env = jni::Env();
    if (!env) {
        engine::Log::Error("JVADSListener: no Java VM");
        return;
    }
    jni::LocalFrame frame(env);
    jclass iface = jni::FindClass(env, Utils::JVADSListenerClassName);
    jclass handler = jni::FindClass(env, Utils::ListenerHandlerClassName);
    if (!iface || !handler || !BindHandler(env, handler)) {
        engine::Log::Error(std::string("JVADSListener: the proxy can't be made (") + Utils::JVADSListenerClassName +
                           ", " + Utils::ListenerHandlerClassName + ")");
        return;
    }
    jmethodID create = env->GetStaticMethodID(handler, "create", "(Ljava/lang/Class;)Ljava/lang/Object;");
    if (jni::CatchException(env, "JVADSListenerHandler.create")) return;
    jobject proxy = env->CallStaticObjectMethod(handler, create, iface);
    if (jni::CatchException(env, "making the ad listener proxy")) return;
    // The proxy returned by create is a local reference, which ends with this native frame, so a
    // global one is kept until the destructor deletes it. Each failure above returns before
    // m_Proxy is assigned.
    m_Proxy = jni::MakeGlobal(env, proxy);
}

JVADSListener::~JVADSListener() {
    // A proxy the SDK still holds keeps working: its calls don't go through this object.
    if (m_Proxy)
        if (JNIEnv* env = jni::Env()) env->DeleteGlobalRef(m_Proxy);
}

void JVADSListener::onAdLoaded(const std::string& adsID) {
    JVPluginSDKMgr::CallADSListener([&](IJVADSListener& l) { l.onAdLoaded(adsID); });
}
void JVADSListener::onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) {
    JVPluginSDKMgr::CallADSListener([&](IJVADSListener& l) { l.onAdFailedToLoad(adsID, errorReason); });
}
void JVADSListener::onAdStarted(const std::string& adsID) {
    JVPluginSDKMgr::CallADSListener([&](IJVADSListener& l) { l.onAdStarted(adsID); });
}
void JVADSListener::onAdOpened(const std::string& adsID) {
    JVPluginSDKMgr::CallADSListener([&](IJVADSListener& l) { l.onAdOpened(adsID); });
}
void JVADSListener::onAdClosed(const std::string& adsID) {
    JVPluginSDKMgr::CallADSListener([&](IJVADSListener& l) { l.onAdClosed(adsID); });
}
void JVADSListener::onAdLeftApplication(const std::string& adsID) {
    JVPluginSDKMgr::CallADSListener([&](IJVADSListener& l) { l.onAdLeftApplication(adsID); });
}
void JVADSListener::onAdRewarded(const std::string& adsID, const std::string& type, float amount) {
    JVPluginSDKMgr::CallADSListener([&](IJVADSListener& l) { l.onAdRewarded(adsID, type, amount); });
}
void JVADSListener::onAdCompleted(const std::string& adsID) {
    JVPluginSDKMgr::CallADSListener([&](IJVADSListener& l) { l.onAdCompleted(adsID); });
}

// Matches the name and the parameter types exactly. True means that a listener method matched; a
// call that matches none is logged and answers false. The frame covers the local references that
// the array reads leave behind.
bool JVADSListener::Dispatch(JNIEnv* env, jstring jname, jobjectArray types, jobjectArray args) {
    jni::LocalFrame frame(env, 16);
    const std::string name = jni::FromJString(env, jname);
    const jsize count = types ? env->GetArrayLength(types) : 0;
    const jsize argCount = args ? env->GetArrayLength(args) : 0;
    std::vector<std::string> typeNames;
    for (jsize i = 0; i < count; ++i) typeNames.push_back(ClassName(env, env->GetObjectArrayElement(types, i)));

    jclass stringClass = env->FindClass("java/lang/String");
    // The type check comes before the cast, so a missing, null or non-String argument gives an
    // empty string.
    auto text = [&](jsize i) -> std::string {
        if (i >= argCount) return {};
        jobject o = env->GetObjectArrayElement(args, i);
        return o && env->IsInstanceOf(o, stringClass) ? jni::FromJString(env, static_cast<jstring>(o)) : std::string();
    };
    // An Object array can't hold a primitive, so a float arrives boxed; reading it through Number
    // accepts the other boxed number types too. A missing, null or non-number argument gives 0.
    auto number = [&](jsize i) -> float {
        if (i >= argCount) return 0;
        jobject o = env->GetObjectArrayElement(args, i);
        jclass numberClass = env->FindClass("java/lang/Number");
        if (!o || !env->IsInstanceOf(o, numberClass)) return 0;
        jmethodID floatValue = env->GetMethodID(numberClass, "floatValue", "()F");
        float f = env->CallFloatMethod(o, floatValue);
        return jni::CatchException(env, "Number.floatValue") ? 0.0f : f;
    };

    auto is = [&](std::initializer_list<const char*> want) {
        // Comparing sizes first keeps typeNames[k++] in range: two Strings against the wanted
        // String, String, float stop here, as 2 != 3.
        if (typeNames.size() != want.size()) return false;
        std::size_t k = 0;
        for (const char* w : want)
            if (typeNames[k++] != w) return false;
        return true;
    };
    auto forward = [&](auto fn) {
        JVPluginSDKMgr::CallADSListener([&](IJVADSListener& l) { fn(&l); });
        return true;
    };
    if (is({"java.lang.String"})) {
        std::string id = text(0);
        if (name == "onAdLoaded") return forward([&](IJVADSListener* l) { l->onAdLoaded(id); });
        if (name == "onAdStarted") return forward([&](IJVADSListener* l) { l->onAdStarted(id); });
        if (name == "onAdOpened") return forward([&](IJVADSListener* l) { l->onAdOpened(id); });
        if (name == "onAdClosed") return forward([&](IJVADSListener* l) { l->onAdClosed(id); });
        if (name == "onAdLeftApplication") return forward([&](IJVADSListener* l) { l->onAdLeftApplication(id); });
        if (name == "onAdCompleted") return forward([&](IJVADSListener* l) { l->onAdCompleted(id); });
    } else if (is({"java.lang.String", "java.lang.String"}) && name == "onAdFailedToLoad") {
        std::string id = text(0), reason = text(1);
        return forward([&](IJVADSListener* l) { l->onAdFailedToLoad(id, reason); });
    } else if (is({"java.lang.String", "java.lang.String", "float"}) && name == "onAdRewarded") {
        // onAdRewarded("a", "complete", 1.0f) has the type names java.lang.String,
        // java.lang.String and float, and reaches the listener with id "a", type "complete" and
        // amount 1.
        std::string id = text(0), type = text(1);
        float amount = number(2);
        return forward([&](IJVADSListener* l) { l->onAdRewarded(id, type, amount); });
    }
    std::string sig;
    // Builds, for example, "java.lang.String, int"; the first name gets no separator.
    for (const auto& t : typeNames) sig += (sig.empty() ? "" : ", ") + t;
    engine::Log::Warning("JVADSListener: no listener method " + name + "(" + sig + ")");
    return false;
}

}  // namespace Jova
