#pragma once
// Finding a Java method by name and by the arguments the bridge passes, and calling it.
// The SDK's exact declarations (return types, String versus Object parameters) are not ours to
// fix, so methods are matched through reflection the way a Java compiler would pick them for
// these arguments, rather than by one hard-coded descriptor.
#include <jni.h>

#include <span>
#include <string>

namespace Jova::jni {

enum class JavaType { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Object };

// One argument as the bridge passes it: a String or other object (null allowed), an int or a
// float.
struct JavaArg {
    JavaType type = JavaType::Object;
    jvalue value{};

    static JavaArg Object(jobject o) {
        JavaArg a;
        a.value.l = o;
        return a;
    }
    static JavaArg Int(jint i) {
        JavaArg a;
        a.type = JavaType::Int;
        a.value.i = i;
        return a;
    }
    static JavaArg Float(jfloat f) {
        JavaArg a;
        a.type = JavaType::Float;
        a.value.f = f;
        return a;
    }
};

struct JavaMethod {
    jmethodID id = nullptr;
    JavaType returns = JavaType::Void;
    bool isStatic = false;
    explicit operator bool() const { return id != nullptr; }
};

// The public method `name` (static or not) of `cls` whose parameters take `args`; on several,
// the one whose parameter types match the arguments' classes most exactly. An empty result
// when there is none (nothing is logged).
JavaMethod FindMethod(JNIEnv* env, jclass cls, const char* name, std::span<const JavaArg> args, bool isStatic);

struct JavaResult {
    bool ok = false;       // the call was made and threw nothing
    JavaType type = JavaType::Void;
    jvalue value{};        // an object result is a local reference
};

// Calls `method` on `target` (the class for a static method) with the arguments. A Java
// exception is logged with `context`, cleared, and reported as !ok.
JavaResult CallMethod(JNIEnv* env, jobject target, const JavaMethod& method, std::span<const JavaArg> args,
                      const std::string& context);

// A result read as a boolean: a boolean, or a java.lang.Boolean object; false otherwise.
bool ResultAsBool(JNIEnv* env, const JavaResult& r);

}  // namespace Jova::jni
