#include "sdk/android/JVADSPluginAndroid.h"

#include "sdk/android/JavaMethodCache.h"
#include "sdk/android/JniContext.h"
#include "sdk/android/JniString.h"

namespace Jova {
namespace {

jni::JavaMethodCache& Methods() {
    static jni::JavaMethodCache cache;
    return cache;
}

constexpr const char* kOwner = "the ads object of InitAds";

}  // namespace

jobject JVADSPluginAndroid::m_JVADSWarpper = nullptr;

JVADSPluginAndroid::JVADSPluginAndroid(jobject javaObject) {
    if (JNIEnv* env = jni::Env()) {
        jni::ReplaceGlobal(env, m_JVADSWarpper, javaObject);
        Methods().Clear();
    }
}

namespace {

// Calls `method` with the unit's name (and more) on the ads object; an empty result without one.
template <class... More>
jni::JavaResult CallAds(jobject target, const char* method, const std::string& name, More... more) {
    if (!target) return {};
    JNIEnv* env = jni::Env();
    if (!env) return {};
    jni::LocalFrame frame(env);
    jstring jname = jni::ToJString(env, name);
    jclass cls = env->GetObjectClass(target);
    jni::JavaResult r = Methods().Invoke(env, target, cls, kOwner, method, {jni::JavaArg::Object(jname), more...}, false);
    // Only a boolean is read from these calls, so no object result needs to outlive the frame.
    if (r.type == jni::JavaType::Object && r.value.l) {
        jni::JavaResult copy = r;
        copy.value.z = jni::ResultAsBool(env, r);
        copy.type = jni::JavaType::Boolean;
        return copy;
    }
    return r;
}

}  // namespace

void JVADSPluginAndroid::Create(const std::string& name) { CallAds(m_JVADSWarpper, "Create", name); }
void JVADSPluginAndroid::LoadAds(const std::string& name) { CallAds(m_JVADSWarpper, "LoadAds", name); }
void JVADSPluginAndroid::ShowAds(const std::string& name) { CallAds(m_JVADSWarpper, "ShowAds", name); }
void JVADSPluginAndroid::HideAds(const std::string& name) { CallAds(m_JVADSWarpper, "HideAds", name); }

bool JVADSPluginAndroid::AdsIsReady(const std::string& name) {
    jni::JavaResult r = CallAds(m_JVADSWarpper, "AdsIsReady", name);
    return r.ok && r.type == jni::JavaType::Boolean && r.value.z == JNI_TRUE;
}

void JVADSPluginAndroid::ForceUpdatePosition(const std::string& name, int x, int y) {
    CallAds(m_JVADSWarpper, "ForceUpdatePosition", name, jni::JavaArg::Int(x), jni::JavaArg::Int(y));
}

void JVADSPluginAndroid::Destory(const std::string& name) { CallAds(m_JVADSWarpper, "Destory", name); }

bool JVADSPluginAndroid::IsPermission(const std::string& name) {
    jni::JavaResult r = CallAds(m_JVADSWarpper, "IsPermission", name);
    return r.ok && r.type == jni::JavaType::Boolean && r.value.z == JNI_TRUE;
}

}  // namespace Jova
