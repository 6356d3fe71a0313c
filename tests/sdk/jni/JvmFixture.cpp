/*
 * Hosts one Java VM inside the test process and wraps the static calls into the Java test SDK. The
 * helpers start at TestEnv, which makes the VM on first use, passes it to the engine's JNI layer
 * and returns the JNI environment; the class and its members are looked up anew on each call. What
 * the VM prints goes through VmPrint, which gathers warnings in a shared text that JniTest empties
 * before a test and expects empty after it. Ad events travel the other way: they reach
 * RecordingListener on Java threads, which stores them under a mutex and wakes whoever waits.
 */
#include "sdk/jni/JvmFixture.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sdk/android/Jni.h"

namespace lockwyn_test {
namespace {

// Set once and kept until the process ends. It has no lock, so the first TestEnv call must come
// from a single thread.
JavaVM* g_vm = nullptr;
// The VM can print from its own threads while a test reads the text.
std::mutex g_WarningsLock;
std::string g_Warnings;

// The VM's own messages: -Xcheck:jni warnings are collected so that a test can fail on them.
jint JNICALL VmPrint(FILE* stream, const char* format, va_list args) {
    char buf[2048];
    // A va_list can be walked only once. The copy fills the buffer, and the original is left for
    // the real print at the end.
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(buf, sizeof buf, format, copy);
    va_end(copy);
    {
        std::lock_guard lock(g_WarningsLock);
        // Once a warning has been seen, all later output is kept too, because the stack lines that
        // follow it don't contain the word. Ordinary output before the first warning is left out.
        if (std::strstr(buf, "WARNING") || !g_Warnings.empty()) g_Warnings += buf;
    }
    return std::vfprintf(stream, format, args);
}

// Made on the first test that needs it, not at start, so that listing the tests needs no JVM.
JavaVM* Vm() {
    if (g_vm) return g_vm;
    // The options point into this string, so it has to live until the VM has been created.
    std::string classPath = std::string("-Djava.class.path=") + LOCKWYN_JNI_CLASSPATH;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},  // JNI misuse becomes a hard error
        {const_cast<char*>("-Xrs"), nullptr},         // leave the process's signals alone
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&VmPrint)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    // An option the VM doesn't know makes creation fail, instead of the tests running without the
    // checks they count on.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        ADD_FAILURE() << "the Java VM can't be created";
        std::abort();
    }
    // Must come before the first Jova::jni::Env call, which TestEnv makes right after this.
    Jova::jni::SetJavaVM(g_vm);
    return g_vm;
}

// Any JNI call in a test helper is checked too: a pending exception fails the test.
void ExpectNoException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return;
    // Printed while still pending, then cleared, because hardly any JNI call is allowed while an
    // exception waits.
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "Java exception in " << what;
}

jclass Sdk(JNIEnv* env) {
    jclass c = env->FindClass("com/jova/jvpluginsdk/JVPluginSDK");
    EXPECT_NE(c, nullptr) << "the test SDK is not on the class path " << LOCKWYN_JNI_CLASSPATH;
    return c;
}

}  // namespace

JNIEnv* TestEnv() {
    Vm();
    return Jova::jni::Env();
}

std::vector<std::string> TakeJavaCalls() {
    JNIEnv* env = TestEnv();
    Jova::jni::LocalFrame frame(env, 64);
    jclass sdk = Sdk(env);
    jmethodID take = env->GetStaticMethodID(sdk, "takeCalls", "()[Ljava/lang/String;");
    auto arr = static_cast<jobjectArray>(env->CallStaticObjectMethod(sdk, take));
    ExpectNoException(env, "takeCalls");
    std::vector<std::string> out;
    for (jsize i = 0; i < env->GetArrayLength(arr); ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(arr, i));
        out.push_back(Jova::jni::FromJString(env, s));
        // Released at once, so that a long record doesn't pile up references in the frame of 64.
        env->DeleteLocalRef(s);
    }
    return out;
}

void ResetJavaSdk() {
    JNIEnv* env = TestEnv();
    Jova::jni::LocalFrame frame(env);
    jclass sdk = Sdk(env);
    env->CallStaticVoidMethod(sdk, env->GetStaticMethodID(sdk, "reset", "()V"));
    ExpectNoException(env, "reset");
}

void SetJavaFlag(const char* field, bool value) {
    JNIEnv* env = TestEnv();
    Jova::jni::LocalFrame frame(env);
    jclass sdk = Sdk(env);
    // The name must be that of a static boolean field of the Java class, as the signature "Z"
    // demands.
    env->SetStaticBooleanField(sdk, env->GetStaticFieldID(sdk, field, "Z"), value ? JNI_TRUE : JNI_FALSE);
}

void SetJavaString(const char* field, const std::string& value) {
    JNIEnv* env = TestEnv();
    Jova::jni::LocalFrame frame(env);
    jclass sdk = Sdk(env);
    env->SetStaticObjectField(sdk, env->GetStaticFieldID(sdk, field, "Ljava/lang/String;"),
                              Jova::jni::ToJString(env, value));
}

std::string FireFromJava(const std::string& method, const std::string& adsID, const std::string& text, float amount) {
    JNIEnv* env = TestEnv();
    Jova::jni::LocalFrame frame(env);
    jclass sdk = Sdk(env);
    jmethodID fire = env->GetStaticMethodID(
        sdk, "fire", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;F)Ljava/lang/String;");
    // The amount is promoted to double on its way through the variable arguments, which is how JNI
    // expects a Java float there.
    auto name = static_cast<jstring>(env->CallStaticObjectMethod(sdk, fire, Jova::jni::ToJString(env, method),
                                                                 Jova::jni::ToJString(env, adsID),
                                                                 Jova::jni::ToJString(env, text), amount));
    ExpectNoException(env, "fire");
    return Jova::jni::FromJString(env, name);
}

void RecordingListener::Add(std::string call) {
    {
        // One lock covers both lists, so entry i of the threads always belongs to entry i of the
        // calls.
        std::lock_guard lock(m_Mutex);
        m_Calls.push_back(std::move(call));
        m_Threads.push_back(std::this_thread::get_id());
    }
    // Notified after the lock is released, so a woken waiter doesn't run straight into it.
    m_Changed.notify_all();
}

std::vector<std::string> RecordingListener::Calls() {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

std::vector<std::thread::id> RecordingListener::Threads() {
    std::lock_guard lock(m_Mutex);
    return m_Threads;
}

bool RecordingListener::WaitFor(std::size_t count) {
    std::unique_lock lock(m_Mutex);
    // The condition is tested before sleeping, so calls that came earlier count at once. After
    // five seconds without enough calls the result is false.
    return m_Changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_Calls.size() >= count; });
}

std::string TakeVmWarnings() {
    std::lock_guard lock(g_WarningsLock);
    // Emptying the text also puts VmPrint back to ignoring ordinary output.
    return std::exchange(g_Warnings, {});
}

void JniTest::SetUp() {
    env = TestEnv();
    ASSERT_NE(env, nullptr);
    ResetJavaSdk();
    // Comes last, so that warnings from making the VM or from the reset aren't blamed on this
    // test.
    TakeVmWarnings();
}

void JniTest::TearDown() { EXPECT_EQ(TakeVmWarnings(), "") << "the VM's JNI checks complained"; }

}  // namespace lockwyn_test
