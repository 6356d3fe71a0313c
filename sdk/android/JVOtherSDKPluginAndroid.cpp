/*
 * Forwards a pair of strings to the Java method CustomMethod on an object held in a static field.
 * Constructing a plugin swaps that object for all instances and empties the method cache.
 * CustomMethod then finds the method through the cache, calls it and discards the result; without
 * an object the call is logged and dropped.
 */
#include "sdk/android/JVOtherSDKPluginAndroid.h"

#include "engine/core/Log.h"
#include "sdk/android/JavaMethodCache.h"
#include "sdk/android/Jni.h"

namespace Jova {
namespace {

jni::JavaMethodCache& OtherSdkMethods() {
    static jni::JavaMethodCache cache;
    return cache;
}

}  // namespace

jobject JVOtherSDKPluginAndroid::m_JVOtherSDKWrapper = nullptr;

JVOtherSDKPluginAndroid::JVOtherSDKPluginAndroid(jobject javaObject) {
    if (JNIEnv* env = jni::Env()) {
        jni::ReplaceGlobal(env, m_JVOtherSDKWrapper, javaObject);
        // Entries found on the old object's class, failed lookups included, must not answer for
        // the new one.
        OtherSdkMethods().Clear();
    }
}

void JVOtherSDKPluginAndroid::CustomMethod(const std::string& sdkName, const std::string& methodName) {
    // "InitOtherSDK" may have answered null; calling through a null reference would crash.
    if (!m_JVOtherSDKWrapper) {
        engine::Log::Error("JVOtherSDKPluginAndroid: CustomMethod(" + sdkName + ", " + methodName +
                           ") without the other-SDK object (InitOtherSDK returned null)");
        return;
    }
    JNIEnv* env = jni::Env();
    if (!env) return;
    jni::LocalFrame frame(env);
    jclass cls = env->GetObjectClass(m_JVOtherSDKWrapper);
    OtherSdkMethods().Invoke(env, m_JVOtherSDKWrapper, cls, "the other-SDK object of InitOtherSDK", "CustomMethod",
                     {jni::JavaArg::Object(jni::ToJString(env, sdkName)),
                      jni::JavaArg::Object(jni::ToJString(env, methodName))},
                     false);
}

}  // namespace Jova
