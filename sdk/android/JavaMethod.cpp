/*
 * Picks a Java method by reflection and calls it through JNI. FindMethod walks the public methods
 * of a class, drops those whose name, static flag or parameter count differ, scores the rest with
 * Fit and returns the ID and return type of the best. CallMethod uses that return type to choose
 * the matching JNI call, and ResultAsBool can read the outcome as a boolean. An exception during
 * the reflection walk ends the lookup, while one thrown by the called method goes to
 * CatchException.
 */
#include "sdk/android/JavaMethod.h"

#include <vector>

#include "sdk/android/Jni.h"

namespace Jova::jni {
namespace {

// The STATIC bit of java.lang.reflect.Modifier: a public static method has 0x0001 | 0x0008 =
// 0x0009, and 0x0009 & 0x0008 is non-zero.
constexpr jint kModifierStatic = 0x0008;

// Reflection calls hardly ever throw, but the VM still expects every call to be checked; a
// throw ends the lookup.
struct Checked {
    JNIEnv* env;
    // Once set it is not reset, so FindMethod can test it after single calls and once more at the
    // end.
    bool failed = false;
    template <class R>
    R operator()(R r) {
        // The JNI call has already run by now, as its result is the argument. The exception is
        // cleared because most JNI functions must not be called with one pending. After a throw
        // the returned value means nothing, so test failed before using it.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            failed = true;
        }
        return r;
    }
};

struct Reflection {
    jmethodID getMethods, getName, getParameterTypes, getReturnType, getModifiers;
    jmethodID isPrimitive, isAssignableFrom, classGetName;
};

bool LoadReflection(JNIEnv* env, Reflection& r) {
    jclass classClass = env->FindClass("java/lang/Class");
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    if (!classClass || !methodClass) return false;
    // getMethods lists public methods, inherited ones included, so a non-public method is not
    // found.
    r.getMethods = env->GetMethodID(classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
    r.isPrimitive = env->GetMethodID(classClass, "isPrimitive", "()Z");
    r.isAssignableFrom = env->GetMethodID(classClass, "isAssignableFrom", "(Ljava/lang/Class;)Z");
    r.classGetName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    r.getName = env->GetMethodID(methodClass, "getName", "()Ljava/lang/String;");
    r.getParameterTypes = env->GetMethodID(methodClass, "getParameterTypes", "()[Ljava/lang/Class;");
    r.getReturnType = env->GetMethodID(methodClass, "getReturnType", "()Ljava/lang/Class;");
    r.getModifiers = env->GetMethodID(methodClass, "getModifiers", "()I");
    return !env->ExceptionCheck();
}

JavaType PrimitiveType(const std::string& name) {
    if (name == "void") return JavaType::Void;
    if (name == "boolean") return JavaType::Boolean;
    if (name == "byte") return JavaType::Byte;
    if (name == "char") return JavaType::Char;
    if (name == "short") return JavaType::Short;
    if (name == "int") return JavaType::Int;
    if (name == "long") return JavaType::Long;
    if (name == "float") return JavaType::Float;
    // TypeOf lets only primitive names through to here, so the one left is "double".
    return JavaType::Double;
}

JavaType TypeOf(Checked& check, const Reflection& r, jclass type) {
    JNIEnv* env = check.env;
    // void.class counts as primitive in Java, so a void return type passes this test and becomes
    // Void. After a throw the Object answer has no meaning, as FindMethod then discards its
    // result.
    if (!check(env->CallBooleanMethod(type, r.isPrimitive)) || check.failed) return JavaType::Object;
    auto name = static_cast<jstring>(check(env->CallObjectMethod(type, r.classGetName)));
    if (check.failed) return JavaType::Object;
    JavaType t = PrimitiveType(FromJString(env, name));
    env->DeleteLocalRef(name);
    return t;
}

// -1: the parameter doesn't take the argument; 0: it takes it; 1: exact type.
int Fit(Checked& check, const Reflection& r, jclass param, const JavaArg& arg) {
    JNIEnv* env = check.env;
    JavaType pt = TypeOf(check, r, param);
    // Primitives must match exactly, without widening: an int argument fits an int parameter but
    // not a long or float one. The next line likewise rules out unboxing an object into a
    // primitive.
    if (arg.type != JavaType::Object) return pt == arg.type ? 1 : -1;
    if (pt != JavaType::Object) return -1;
    if (!arg.value.l) return 0;  // null goes to any reference parameter
    jclass argClass = env->GetObjectClass(arg.value.l);
    // A String argument gets 1 for a String parameter and 0 for an Object parameter.
    int fit = env->IsSameObject(argClass, param)                                  ? 1
              : check(env->CallBooleanMethod(param, r.isAssignableFrom, argClass)) ? 0
                                                                                 : -1;
    env->DeleteLocalRef(argClass);
    return fit;
}

}  // namespace

JavaMethod FindMethod(JNIEnv* env, jclass cls, const char* name, std::span<const JavaArg> args, bool isStatic) {
    JavaMethod best;
    if (!env || !cls) return best;
    Reflection r{};
    if (!LoadReflection(env, r)) {
        env->ExceptionClear();
        return best;
    }
    LocalFrame frame(env, 64);
    Checked check{env};
    auto methods = static_cast<jobjectArray>(check(env->CallObjectMethod(cls, r.getMethods)));
    if (check.failed || !methods) return best;
    // Lower than any valid score, so a method without parameters, or one matched only by nulls,
    // can still win with 0.
    int bestScore = -1;
    const jsize count = env->GetArrayLength(methods);
    for (jsize i = 0; i < count && !check.failed; ++i) {
        // A frame per method frees its references each turn, since a class with its inherited
        // methods can have a long list.
        LocalFrame inner(env, 16);
        jobject m = env->GetObjectArrayElement(methods, i);
        auto mname = static_cast<jstring>(check(env->CallObjectMethod(m, r.getName)));
        if (check.failed || FromJString(env, mname) != name) continue;
        bool mStatic = (check(env->CallIntMethod(m, r.getModifiers)) & kModifierStatic) != 0;
        if (check.failed || mStatic != isStatic) continue;
        auto params = static_cast<jobjectArray>(check(env->CallObjectMethod(m, r.getParameterTypes)));
        if (check.failed || static_cast<std::size_t>(env->GetArrayLength(params)) != args.size()) continue;
        int score = 0;
        for (std::size_t k = 0; k < args.size() && score >= 0 && !check.failed; ++k) {
            auto p = static_cast<jclass>(env->GetObjectArrayElement(params, static_cast<jsize>(k)));
            int fit = Fit(check, r, p, args[k]);
            // Scores add up: for the arguments (String, int, int), parameters (String, int, int)
            // give 1 + 1 + 1 = 3 and (Object, int, int) give 0 + 1 + 1 = 2. One misfit sets -1,
            // which ends the loop and can't beat bestScore.
            score = fit < 0 ? -1 : score + fit;
        }
        // On a tie the method seen first stays, and Java promises no particular order for
        // getMethods.
        if (check.failed || score <= bestScore) continue;
        auto ret = static_cast<jclass>(check(env->CallObjectMethod(m, r.getReturnType)));
        if (check.failed) continue;
        // A method ID is not a reference, so it stays usable after the frame releases m, for as
        // long as the class is loaded.
        best.id = env->FromReflectedMethod(m);
        best.returns = TypeOf(check, r, ret);
        best.isStatic = isStatic;
        bestScore = score;
    }
    // A throw at any point discards even a match already found, since a better one may have gone
    // unseen.
    return check.failed ? JavaMethod{} : best;
}

JavaResult CallMethod(JNIEnv* env, jobject target, const JavaMethod& m, std::span<const JavaArg> args,
                      const std::string& context) {
    JavaResult r;
    if (!env || !target || !m) return r;
    std::vector<jvalue> values;
    values.reserve(args.size());
    for (const auto& a : args) values.push_back(a.value);
    const jvalue* v = values.data();
    // Set before the call, so it is filled in even when Java throws; only ok tells whether the
    // call succeeded.
    r.type = m.returns;
    if (m.isStatic) {
        auto c = static_cast<jclass>(target);
        switch (m.returns) {
            case JavaType::Void: env->CallStaticVoidMethodA(c, m.id, v); break;
            case JavaType::Boolean: r.value.z = env->CallStaticBooleanMethodA(c, m.id, v); break;
            case JavaType::Byte: r.value.b = env->CallStaticByteMethodA(c, m.id, v); break;
            case JavaType::Char: r.value.c = env->CallStaticCharMethodA(c, m.id, v); break;
            case JavaType::Short: r.value.s = env->CallStaticShortMethodA(c, m.id, v); break;
            case JavaType::Int: r.value.i = env->CallStaticIntMethodA(c, m.id, v); break;
            case JavaType::Long: r.value.j = env->CallStaticLongMethodA(c, m.id, v); break;
            case JavaType::Float: r.value.f = env->CallStaticFloatMethodA(c, m.id, v); break;
            case JavaType::Double: r.value.d = env->CallStaticDoubleMethodA(c, m.id, v); break;
            case JavaType::Object: r.value.l = env->CallStaticObjectMethodA(c, m.id, v); break;
        }
    } else {
        switch (m.returns) {
            case JavaType::Void: env->CallVoidMethodA(target, m.id, v); break;
            case JavaType::Boolean: r.value.z = env->CallBooleanMethodA(target, m.id, v); break;
            case JavaType::Byte: r.value.b = env->CallByteMethodA(target, m.id, v); break;
            case JavaType::Char: r.value.c = env->CallCharMethodA(target, m.id, v); break;
            case JavaType::Short: r.value.s = env->CallShortMethodA(target, m.id, v); break;
            case JavaType::Int: r.value.i = env->CallIntMethodA(target, m.id, v); break;
            case JavaType::Long: r.value.j = env->CallLongMethodA(target, m.id, v); break;
            case JavaType::Float: r.value.f = env->CallFloatMethodA(target, m.id, v); break;
            case JavaType::Double: r.value.d = env->CallDoubleMethodA(target, m.id, v); break;
            case JavaType::Object: r.value.l = env->CallObjectMethodA(target, m.id, v); break;
        }
    }
    r.ok = !CatchException(env, context);
    // The result of a call that threw is undefined. Zeroing it gives a null object to the Init
    // methods of JVPluginSDKAndroid, which test the type but not ok.
    if (!r.ok) r.value = jvalue{};
    return r;
}

bool ResultAsBool(JNIEnv* env, const JavaResult& r) {
    if (!r.ok) return false;
    if (r.type == JavaType::Boolean) return r.value.z == JNI_TRUE;
    if (r.type != JavaType::Object || !r.value.l) return false;
    jclass boolClass = env->FindClass("java/lang/Boolean");
    bool out = false;
    // A method declared to return Object may answer any class, and booleanValue may only be called
    // on a Boolean.
    if (env->IsInstanceOf(r.value.l, boolClass)) {
        jmethodID booleanValue = env->GetMethodID(boolClass, "booleanValue", "()Z");
        out = env->CallBooleanMethod(r.value.l, booleanValue) == JNI_TRUE;
        if (CatchException(env, "Boolean.booleanValue")) out = false;
    }
    env->DeleteLocalRef(boolClass);
    return out;
}

}  // namespace Jova::jni
