/*
 * Finds Java methods by name and argument kinds and remembers the outcome, so that the reflection
 * walk need not run on every call. Invoke builds a text key, searches the entries, falls back to
 * FindMethod on a miss and hands the method to CallMethod. The key holds neither the class nor the
 * static flag, so a cache must serve one target class at a time, and its user calls Clear when the
 * target changes.
 */
#include "sdk/android/JavaMethodCache.h"

#include "engine/core/Log.h"

namespace Jova::jni {
namespace {

// "Name(String,float,null)": the lookup depends on the argument kinds, a null included.
std::string KeyOf(JNIEnv* env, const char* name, std::initializer_list<JavaArg> args) {
    std::string key = name;
    key += '(';
    for (const auto& a : args) {
        switch (a.type) {
            case JavaType::Int: key += "int"; break;
            case JavaType::Float: key += "float"; break;
            default:
                if (!a.value.l) {
                    key += "null";
                } else {
                    jclass c = env->GetObjectClass(a.value.l);
                    jclass classClass = env->GetObjectClass(c);
                    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
                    auto n = static_cast<jstring>(env->CallObjectMethod(c, getName));
                    if (env->ExceptionCheck()) {
                        env->ExceptionClear();
                        n = nullptr;
                    }
                    const char* chars = n ? env->GetStringUTFChars(n, nullptr) : nullptr;
                    key += chars ? chars : "?";
                    if (chars) env->ReleaseStringUTFChars(n, chars);
                    env->DeleteLocalRef(n);
                    env->DeleteLocalRef(classClass);
                    env->DeleteLocalRef(c);
                }
        }
        // The comma follows the last argument too: ForceUpdatePosition with a String and two ints
        // gives "ForceUpdatePosition(java.lang.String,int,int,)".
        key += ',';
    }
    key += ')';
    return key;
}

}  // namespace

JavaResult JavaMethodCache::Invoke(JNIEnv* env, jobject target, jclass cls, const char* owner, const char* name,
                                   std::initializer_list<JavaArg> args, bool isStatic) {
    if (!env || !target || !cls) return {};
    std::string key = KeyOf(env, name, args);
    JavaMethod method;
    bool known = false;
    {
        // Held only for the search and released before any lookup or call, so Java code that comes
        // back into this cache doesn't meet a locked mutex. The method is copied out, so a Clear
        // in between leaves no dangling entry.
        std::lock_guard lock(m_Mutex);
        for (const auto& e : m_Entries) {
            if (e.key == key) {
                method = e.method;
                known = true;
                break;
            }
        }
    }
    if (!known) {
        method = FindMethod(env, cls, name, std::span<const JavaArg>(args.begin(), args.size()), isStatic);
        if (!method)
            engine::Log::Error(std::string("JNI: ") + owner + " has no public " + (isStatic ? "static " : "") +
                               "method " + key);
        std::lock_guard lock(m_Mutex);
        // Failed lookups are stored too, so later calls with this key return an empty result
        // without a new search or log line. Two threads may add the same key; the search takes the
        // first.
        m_Entries.push_back({key, method});
    }
    if (!method) return {};
    return CallMethod(env, target, method, std::span<const JavaArg>(args.begin(), args.size()),
                      std::string(owner) + "." + name);
}

void JavaMethodCache::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Entries.clear();
}

}  // namespace Jova::jni
