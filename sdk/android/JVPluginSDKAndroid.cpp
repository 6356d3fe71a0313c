/*
 * Calls static methods of one Java class and wraps the objects they return in native plugins. The
 * constructor must run first with a JNIEnv available, since it stores the class that CallStatic
 * needs. Each Init method then opens a local frame, converts its config to a Java string, makes
 * the call, retires the old plugin and builds a new one from the result. A failed call still
 * yields a plugin, built from a null object.
 */
#include "sdk/android/JVPluginSDKAndroid.h"

#include <vector>

#include "engine/core/Log.h"
#include "sdk/android/JavaMethodCache.h"
#include "sdk/android/Jni.h"
#include "sdk/android/Utils.h"

namespace Jova {
namespace {

jni::JavaMethodCache& BridgeMethods() {
    static jni::JavaMethodCache cache;
    return cache;
}

// Plugins replaced by a later Init... call stay alive: ad units keep the plugin they were
// created with, and every plugin of a kind talks to the same (latest) Java object anyway.
template <class T>
void Retire(std::unique_ptr<T>& slot) {
    // One list per plugin type. Nothing here removes entries, so a raw pointer handed out by
    // JVADSPlugin() or its siblings stays valid after a later Init call. The slot is left null,
    // and an empty slot adds nothing.
    static std::vector<std::unique_ptr<T>> retired;
    if (slot) retired.push_back(std::move(slot));
}

jni::JavaResult CallStatic(jobject cls, const char* method, std::initializer_list<jni::JavaArg> args, JNIEnv* env) {
    if (!cls) {
        engine::Log::Error(std::string("JVPluginSDKAndroid: ") + method + " without the Java class " +
                           Utils::JVPluginSDKClassName);
        return {};
    }
    return BridgeMethods().Invoke(env, cls, static_cast<jclass>(cls), Utils::JVPluginSDKClassName, method, args, true);
}

}  // namespace

std::unique_ptr<JVADSPluginAndroid> JVPluginSDKAndroid::m_JVADSPlugin;
std::unique_ptr<JVAnalysisPluginAndroid> JVPluginSDKAndroid::m_JVAnalysisPlugin;
std::unique_ptr<JVOtherSDKPluginAndroid> JVPluginSDKAndroid::m_JVOtherSDKPlugin;
jobject JVPluginSDKAndroid::m_JVPluginSDKJavaClass = nullptr;
std::unique_ptr<JVADSListener> JVPluginSDKAndroid::m_JVADSListener;

JVPluginSDKAndroid::JVPluginSDKAndroid() {
    JNIEnv* env = jni::Env();
    if (!env) {
        engine::Log::Error("JVPluginSDKAndroid: no Java VM");
        return;
    }
    jni::LocalFrame frame(env);
    // The class is kept as a global reference because it must outlive this frame, which ends with
    // the constructor.
    jni::ReplaceGlobal(env, m_JVPluginSDKJavaClass, jni::FindClass(env, Utils::JVPluginSDKClassName));
    BridgeMethods().Clear();
}

void JVPluginSDKAndroid::InitADS(const std::string& adsCfg, float scaleFactor) {
    JNIEnv* env = jni::Env();
    if (!env) return;
    jni::LocalFrame frame(env);
    // Made before the call because its proxy is one of the arguments, and kept in a static field
    // so that it outlives this method. A null proxy is passed on as null, which fits any reference
    // parameter.
    m_JVADSListener = std::make_unique<JVADSListener>();
    jni::JavaResult r = CallStatic(m_JVPluginSDKJavaClass, "InitAds",
                                   {jni::JavaArg::Object(jni::ToJString(env, adsCfg)), jni::JavaArg::Float(scaleFactor),
                                    jni::JavaArg::Object(m_JVADSListener->JavaProxy())},
                                   env);
    Retire(m_JVADSPlugin);
    // The type is tested before value.l is read because value is a union, and a primitive result
    // is no reference. A call that threw has a zeroed value and one that was not made has type
    // Void, so both give null. The plugin must be built while the frame still holds the local
    // reference.
    m_JVADSPlugin = std::make_unique<JVADSPluginAndroid>(r.type == jni::JavaType::Object ? r.value.l : nullptr);
}

void JVPluginSDKAndroid::InitAnalysis(const std::string& analysisCfg) {
    JNIEnv* env = jni::Env();
    if (!env) return;
    jni::LocalFrame frame(env);
    jni::JavaResult r =
        CallStatic(m_JVPluginSDKJavaClass, "InitAnalysis", {jni::JavaArg::Object(jni::ToJString(env, analysisCfg))}, env);
    Retire(m_JVAnalysisPlugin);
    m_JVAnalysisPlugin = std::make_unique<JVAnalysisPluginAndroid>(r.type == jni::JavaType::Object ? r.value.l : nullptr);
}

void JVPluginSDKAndroid::InitOtherSDK(const std::string& otherSDKCfg) {
    JNIEnv* env = jni::Env();
    if (!env) return;
    jni::LocalFrame frame(env);
    jni::JavaResult r =
        CallStatic(m_JVPluginSDKJavaClass, "InitOtherSDK", {jni::JavaArg::Object(jni::ToJString(env, otherSDKCfg))}, env);
    Retire(m_JVOtherSDKPlugin);
    m_JVOtherSDKPlugin = std::make_unique<JVOtherSDKPluginAndroid>(r.type == jni::JavaType::Object ? r.value.l : nullptr);
}

void JVPluginSDKAndroid::ExiteGame() {
    JNIEnv* env = jni::Env();
    if (!env) return;
    jni::LocalFrame frame(env);
    CallStatic(m_JVPluginSDKJavaClass, "ExiteGame", {}, env);
}

std::string JVPluginSDKAndroid::ChannelName() {
    JNIEnv* env = jni::Env();
    if (!env) return {};
    jni::LocalFrame frame(env);
    jni::JavaResult r = CallStatic(m_JVPluginSDKJavaClass, "GetChannelName", {}, env);
    if (!r.ok || r.type != jni::JavaType::Object || !r.value.l) return {};
    jclass stringClass = env->FindClass("java/lang/String");
    // A method declared to return Object could answer another class, and that must not be cast to
    // jstring.
    if (!env->IsInstanceOf(r.value.l, stringClass)) return {};
    return jni::FromJString(env, static_cast<jstring>(r.value.l));
}

}  // namespace Jova
