#pragma once
// The Java-side face of the game's ad listener: a java.lang.reflect.Proxy implementing the
// SDK's interface "com.jova.jvpluginsdk.JVADSListener", whose calls come into native code
// through our small handler class (sdk/android/java) and are passed on, unchanged and on the
// calling thread, to JVPluginSDKMgr::ADSListener().
#include <jni.h>

#include "sdk/bridge/IJVADSListener.h"

namespace Jova {

class JVADSListener final : public IJVADSListener {
public:
    JVADSListener();
    ~JVADSListener() override;
    JVADSListener(const JVADSListener&) = delete;
    JVADSListener& operator=(const JVADSListener&) = delete;

    // The proxy object (a global reference); null when it couldn't be made.
    jobject JavaProxy() const { return m_Proxy; }

    void onAdLoaded(const std::string& adsID) override;
    void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
    void onAdStarted(const std::string& adsID) override;
    void onAdOpened(const std::string& adsID) override;
    void onAdClosed(const std::string& adsID) override;
    void onAdLeftApplication(const std::string& adsID) override;
    void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
    void onAdCompleted(const std::string& adsID) override;

    // Routes one interface call from Java (by method name and declared parameter types).
    // Answers false when no listener method has that name and those types.
    static bool Dispatch(JNIEnv* env, jstring name, jobjectArray types, jobjectArray args);

private:
    jobject m_Proxy = nullptr;
};

}  // namespace Jova
