#pragma once
#include <string>

namespace Jova {

// The SDK's ad service. Every operation names the ad unit by the ID it was created under.
class JVADSPlugin {
public:
    virtual ~JVADSPlugin() = default;
    virtual void Create(const std::string& name) = 0;
    virtual void LoadAds(const std::string& name) = 0;
    virtual void ShowAds(const std::string& name) = 0;
    virtual void HideAds(const std::string& name) = 0;
    virtual bool AdsIsReady(const std::string& name) = 0;
    // Screen pixels, y counted from the top edge.
    virtual void ForceUpdatePosition(const std::string& name, int x, int y) = 0;
    virtual void Destory(const std::string& name) = 0;
    virtual bool IsPermission(const std::string& name) = 0;

protected:
    JVADSPlugin() = default;
};

}  // namespace Jova
