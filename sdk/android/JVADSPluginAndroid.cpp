#include "sdk/android/JVADSPluginAndroid.h"

#include "sdk/android/JavaMethodCache.h"
#include "sdk/android/Jni.h"

namespace Jova {
namespace {

jni::JavaMethodCache& AdsMethods() {
    static jni::JavaMethodCache cache;
    return cache;
}

constexpr const char* kOwner = "the ads object of InitAds";

}  // namespace

jobject JVADSPluginAndroid::m_JVADSWarpper = nullptr;

JVADSPluginAndroid::JVADSPluginAndroid(jobject javaObject) {
    if (JNIEnv* env = jni::Env()) {
        jni::ReplaceGlobal(env, m_JVADSWarpper, javaObject);
        AdsMethods().Clear();
    }
}

namespace {

// Calls `method` with the unit's name (and more) on the ads object. Its local references
// belong to the caller's frame.
template <class... More>
jni::JavaResult InvokeAds(JNIEnv* env, jobject target, const char* method, const std::string& name, More... more) {
    jstring jname = jni::ToJString(env, name);
    jclass cls = env->GetObjectClass(target);
    return AdsMethods().Invoke(env, target, cls, kOwner, method, {jni::JavaArg::Object(jname), more...}, false);
}

// A call whose result is not wanted; nothing happens without an ads object.
template <class... More>
void CallAds(jobject target, const char* method, const std::string& name, More... more) {
    if (!target) return;
    JNIEnv* env = jni::Env();
    if (!env) return;
    jni::LocalFrame frame(env);
    InvokeAds(env, target, method, name, more...);
}

// A call answering a boolean or a java.lang.Boolean, read while its result is still alive;
// false without an ads object or an answer.
bool AskAds(jobject target, const char* method, const std::string& name) {
    if (!target) return false;
    JNIEnv* env = jni::Env();
    if (!env) return false;
    jni::LocalFrame frame(env);
    return jni::ResultAsBool(env, InvokeAds(env, target, method, name));
}

}  // namespace

void JVADSPluginAndroid::Create(const std::string& name) { CallAds(m_JVADSWarpper, "Create", name); }
void JVADSPluginAndroid::LoadAds(const std::string& name) { CallAds(m_JVADSWarpper, "LoadAds", name); }
void JVADSPluginAndroid::ShowAds(const std::string& name) { CallAds(m_JVADSWarpper, "ShowAds", name); }
void JVADSPluginAndroid::HideAds(const std::string& name) { CallAds(m_JVADSWarpper, "HideAds", name); }

bool JVADSPluginAndroid::AdsIsReady(const std::string& name) { return AskAds(m_JVADSWarpper, "AdsIsReady", name); }

void JVADSPluginAndroid::ForceUpdatePosition(const std::string& name, int x, int y) {
    CallAds(m_JVADSWarpper, "ForceUpdatePosition", name, jni::JavaArg::Int(x), jni::JavaArg::Int(y));
}

void JVADSPluginAndroid::Destory(const std::string& name) { CallAds(m_JVADSWarpper, "Destory", name); }

bool JVADSPluginAndroid::IsPermission(const std::string& name) { return AskAds(m_JVADSWarpper, "IsPermission", name); }

}  // namespace Jova
