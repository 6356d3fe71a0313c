/*
 * Adapts the JVADSPlugin interface to DesktopAdNetwork: each call is forwarded with its arguments
 * unchanged, and no state is kept here besides the reference.
 */
#pragma once
#include "sdk/bridge/JVADSPlugin.h"
#include "sdk/desktop/DesktopAdNetwork.h"

namespace Jova {

// The ad plugin of the desktop SDK: the calls go to its simulated network.
class JVDesktopADSPlugin final : public JVADSPlugin {
public:
    // The network is borrowed, not owned, and must outlive the plugin; JVDesktopSystem makes the
    // network first and destroys it last.
    explicit JVDesktopADSPlugin(DesktopAdNetwork& network) : m_Network(network) {}

    void Create(const std::string& name) override { m_Network.Create(name); }
    void LoadAds(const std::string& name) override { m_Network.Load(name); }
    void ShowAds(const std::string& name) override { m_Network.Show(name); }
    void HideAds(const std::string& name) override { m_Network.Hide(name); }
    bool AdsIsReady(const std::string& name) override { return m_Network.IsReady(name); }
    void ForceUpdatePosition(const std::string& name, int x, int y) override { m_Network.SetPosition(name, x, y); }
    void Destory(const std::string& name) override { m_Network.Destroy(name); }
    bool IsPermission(const std::string& name) override { return m_Network.IsPermission(name); }

private:
    DesktopAdNetwork& m_Network;
};

}  // namespace Jova
