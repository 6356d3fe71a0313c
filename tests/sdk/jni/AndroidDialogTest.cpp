// The native dialogs' Android path in a real JVM: the host calls the shipped Java class
// com.velmora.jvnative.dialog.JVDialogManager through the engine's Java VM, texts cross in
// standard UTF-8 (an emoji in a title arrives whole), and the player's answer comes back from a
// Java thread through nativeSendMessage to the object named "JVDialogManager".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "framework/ui/dialog/JVNativeMessageQueue.h"
#include "framework/ui/dialog/android/JVDialogJni.h"
#include "sdk/android/Jni.h"
#include "sdk/jni/JvmFixture.h"

namespace lockwyn_test {
namespace {

jclass Presenter(JNIEnv* env) {
    jclass c = env->FindClass("com/lockwyn/test/RecordingPresenter");
    EXPECT_NE(c, nullptr);
    return c;
}

void CallStatic(const char* name, const char* sig, ...) = delete;

void CallVoid(const char* name) {
    JNIEnv* env = TestEnv();
    jclass c = Presenter(env);
    env->CallStaticVoidMethod(c, env->GetStaticMethodID(c, name, "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(c);
}

std::string Text(const char* name) {
    JNIEnv* env = TestEnv();
    jclass c = Presenter(env);
    auto s = static_cast<jstring>(env->CallStaticObjectMethod(c, env->GetStaticMethodID(c, name, "()Ljava/lang/String;")));
    std::string out = Jova::jni::FromJString(env, s);
    env->DeleteLocalRef(s);
    env->DeleteLocalRef(c);
    return out;
}

int Number(const char* name) {
    JNIEnv* env = TestEnv();
    jclass c = Presenter(env);
    const jint n = env->CallStaticIntMethod(c, env->GetStaticMethodID(c, name, "()I"));
    env->DeleteLocalRef(c);
    return n;
}

void Press(int id, bool ok) {
    JNIEnv* env = TestEnv();
    jclass c = Presenter(env);
    env->CallStaticVoidMethod(c, env->GetStaticMethodID(c, "press", "(IZ)V"), static_cast<jint>(id),
                              static_cast<jboolean>(ok));
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(c);
}

// Stands where the dialog manager's object stands and writes down what it is sent.
class Answers : public engine::Component {
public:
    std::vector<std::string> got;
    bool OnMessage(std::string_view message, const std::string& argument) override {
        got.push_back(std::string(message) + " " + argument);
        return true;
    }
};

TEST(AndroidDialogTest, ShownThroughTheJavaClassAndAnsweredFromAJavaThread) {
    TestEnv();
    CallVoid("install");
    Jova::JVNativeMessageQueue::Clear();
    engine::GameObject& target = engine::GameObject::Create("JVDialogManager");
    auto& answers = target.AddComponent<Answers>();
    auto host = Jova::CreateAndroidDialogHost();

    const std::string title = "解锁 \xF0\x9F\x98\x80";  // two CJK, a space, an emoji
    const int ok = host->ShowDialogOK(title, "消息", "确定", "关闭");
    ASSERT_GE(ok, 0);
    EXPECT_EQ(Text("lastTitle"), title);
    EXPECT_EQ(Number("lastTitleCodePoints"), 4) << "the emoji arrived as something else";
    EXPECT_EQ(Text("lastButtons"), "确定|关闭");

    const int close = host->ShowDialogClose("t", "m", "Close");
    EXPECT_EQ(Text("lastButtons"), "-|Close");
    const int plain = host->ShowDialog("t", "m");
    EXPECT_EQ(Text("lastButtons"), "-|-");
    EXPECT_NE(ok, close);
    EXPECT_NE(close, plain);

    Press(ok, true);
    Press(close, false);
    Press(ok, true);  // answered already: nothing more
    host->DissmissDialog(plain);
    EXPECT_EQ(Number("dismissed"), plain);
    EXPECT_EQ(Jova::JVNativeMessageQueue::Pending(), 2u);
    Jova::JVNativeMessageQueue::Deliver();
    EXPECT_EQ(answers.got, (std::vector<std::string>{"OnSubmit " + std::to_string(ok), "OnCancel " + std::to_string(close)}));

    // Without a presenter the Java side can't show anything: -1, and the manager answers closed.
    CallVoid("uninstall");
    EXPECT_EQ(host->ShowDialog("t", "m"), -1);
    engine::DestroyImmediate(&target);
}

}  // namespace
}  // namespace lockwyn_test
