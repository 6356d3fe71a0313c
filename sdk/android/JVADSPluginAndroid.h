#pragma once
#include <jni.h>

#include "sdk/bridge/JVADSPlugin.h"

namespace Jova {

// The ad plugin over the Java object that "InitAds" returned. The object is held in a static
// field, so the latest plugin made wins; every call does nothing while it is null.
class JVADSPluginAndroid final : public JVADSPlugin {
public:
    explicit JVADSPluginAndroid(jobject javaObject);

    void Create(const std::string& name) override;
    void LoadAds(const std::string& name) override;
    void ShowAds(const std::string& name) override;
    void HideAds(const std::string& name) override;
    bool AdsIsReady(const std::string& name) override;
    void ForceUpdatePosition(const std::string& name, int x, int y) override;
    void Destory(const std::string& name) override;
    bool IsPermission(const std::string& name) override;

private:
    static jobject m_JVADSWarpper;
};

}  // namespace Jova
