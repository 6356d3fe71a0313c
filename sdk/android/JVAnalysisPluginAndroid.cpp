/*
 * Sends analytics events to a Java object through JNI. The constructor stores that object in a
 * static field shared by all instances and empties the method cache. CustomEvent then fills a
 * java.util.HashMap, converting each value with JavaValue, and calls the Java method through the
 * cache. Without a stored object or a JNIEnv the event is dropped silently, and a failure while
 * filling the map drops it before the Java method is called.
 */
#include "sdk/android/JVAnalysisPluginAndroid.h"

#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "sdk/android/JavaMethodCache.h"
#include "sdk/android/Jni.h"

namespace Jova {
namespace {

jni::JavaMethodCache& AnalysisMethods() {
    static jni::JavaMethodCache cache;
    return cache;
}

// A Java String, or a java.lang.Double made by its String constructor from the text form.
// Null (with the Java exception logged) when the text is not a number.
jobject JavaValue(JNIEnv* env, const std::string& eventID, const std::string& key, const JVAnalysisValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return jni::ToJString(env, *s);
    // Values other than strings go through text, so Java's own parser makes the Double; bad text
    // throws NumberFormatException, which the check after NewObject turns into null.
    const std::string text = JVAnalysisValueText(value);
    jclass doubleClass = env->FindClass("java/lang/Double");
    jmethodID ctor = env->GetMethodID(doubleClass, "<init>", "(Ljava/lang/String;)V");
    if (jni::CatchException(env, "java.lang.Double(String)")) return nullptr;
    jobject d = env->NewObject(doubleClass, ctor, jni::ToJString(env, text));
    if (jni::CatchException(env, "CustomEvent \"" + eventID + "\": the parameter \"" + key + "\" = \"" + text +
                                     "\" as a java.lang.Double"))
        return nullptr;
    return d;
}

}  // namespace

jobject JVAnalysisPluginAndroid::m_JVAnalysisWrapper = nullptr;

JVAnalysisPluginAndroid::JVAnalysisPluginAndroid(jobject javaObject) {
    if (JNIEnv* env = jni::Env()) {
        jni::ReplaceGlobal(env, m_JVAnalysisWrapper, javaObject);
        // The cached method IDs belong to the previous object's class, and the cache key doesn't
        // name the class.
        AnalysisMethods().Clear();
    }
}

void JVAnalysisPluginAndroid::CustomEvent(const std::string& eventID, const JVAnalysisParameters* parameters) {
    if (!m_JVAnalysisWrapper) return;
    JNIEnv* env = jni::Env();
    if (!env) return;
    jni::LocalFrame frame(env);
    // Stays null for a null pointer and for an empty set alike, so Java sees no difference between
    // them.
    jobject map = nullptr;
    if (parameters && !parameters->empty()) {
        jclass mapClass = env->FindClass("java/util/HashMap");
        jmethodID ctor = env->GetMethodID(mapClass, "<init>", "(I)V");
        jmethodID put = env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
        if (jni::CatchException(env, "java.util.HashMap")) return;
        map = env->NewObject(mapClass, ctor, static_cast<jint>(parameters->size()));
        if (jni::CatchException(env, "new java.util.HashMap")) return;
        for (const auto& [key, value] : *parameters) {
            // A frame per parameter frees its local references each turn, so they don't pile up
            // with the size of the event; the map keeps its own references.
            jni::LocalFrame entry(env, 4);
            jobject jvalue = JavaValue(env, eventID, key, value);
            // A parameter Java refuses fails the whole event, as the Java side would.
            if (!jvalue) return;
            env->CallObjectMethod(map, put, jni::ToJString(env, key), jvalue);
            if (jni::CatchException(env, "HashMap.put")) return;
        }
    }
    jclass cls = env->GetObjectClass(m_JVAnalysisWrapper);
    AnalysisMethods().Invoke(env, m_JVAnalysisWrapper, cls, "the analytics object of InitAnalysis", "CustomEvent",
                     {jni::JavaArg::Object(jni::ToJString(env, eventID)), jni::JavaArg::Object(map)}, false);
}

}  // namespace Jova
