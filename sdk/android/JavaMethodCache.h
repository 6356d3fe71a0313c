#pragma once
// The Java methods one wrapper calls, looked up once per name and argument kinds. A method
// that can't be found is reported once and then skipped quietly.
#include <jni.h>

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/android/JavaMethod.h"

namespace Jova::jni {

class JavaMethodCache {
public:
    // `owner` names the Java class for messages. `target` is the class itself for static calls.
    JavaResult Invoke(JNIEnv* env, jobject target, jclass cls, const char* owner, const char* name,
                      std::initializer_list<JavaArg> args, bool isStatic);
    void Clear();

private:
    struct Entry {
        std::string key;
        JavaMethod method;
    };
    std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
};

}  // namespace Jova::jni
