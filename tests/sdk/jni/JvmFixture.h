#pragma once
// The embedded JVM of the JNI tests (made once per process) and the calls into the Java test
// SDK that read what it recorded and steer what it answers.
#include <jni.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/bridge/IJVADSListener.h"

namespace lockwyn_test {

JNIEnv* TestEnv();

// Static calls of com.jova.jvpluginsdk.JVPluginSDK.
std::vector<std::string> TakeJavaCalls();
void ResetJavaSdk();
void SetJavaFlag(const char* field, bool value);
void SetJavaString(const char* field, const std::string& value);
// Calls the listener from a Java thread of the SDK; answers that thread's name.
std::string FireFromJava(const std::string& method, const std::string& adsID, const std::string& text = {},
                         float amount = 0);

// Records the ad events it receives and the thread each came on.
class RecordingListener final : public Jova::IJVADSListener {
public:
    void onAdLoaded(const std::string& id) override { Add("onAdLoaded(" + id + ")"); }
    void onAdFailedToLoad(const std::string& id, const std::string& r) override {
        Add("onAdFailedToLoad(" + id + ", " + r + ")");
    }
    void onAdStarted(const std::string& id) override { Add("onAdStarted(" + id + ")"); }
    void onAdOpened(const std::string& id) override { Add("onAdOpened(" + id + ")"); }
    void onAdClosed(const std::string& id) override { Add("onAdClosed(" + id + ")"); }
    void onAdLeftApplication(const std::string& id) override { Add("onAdLeftApplication(" + id + ")"); }
    void onAdRewarded(const std::string& id, const std::string& type, float amount) override {
        Add("onAdRewarded(" + id + ", " + type + ", " + std::to_string(amount) + ")");
    }
    void onAdCompleted(const std::string& id) override { Add("onAdCompleted(" + id + ")"); }

    std::vector<std::string> Calls();
    std::vector<std::thread::id> Threads();
    // Waits (up to 5 s) until `count` calls have come.
    bool WaitFor(std::size_t count);

private:
    void Add(std::string call);
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Calls;
    std::vector<std::thread::id> m_Threads;
};

// The VM's warnings since the last call.
std::string TakeVmWarnings();

// Each test starts from a fresh Java SDK record and answers.
class JniTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Fails the test on any warning of the VM's JNI checks.
    void TearDown() override;
    JNIEnv* env = nullptr;
};

}  // namespace lockwyn_test
