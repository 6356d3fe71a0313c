#pragma once
// The native SDK on the desktop: a simulated ad network (placeholders and overlays, events from
// a thread of its own), analytics as JSON lines in the data folder, the channel name from a
// setting, and exit-game ending the program.
#include <memory>
#include <string>

#include "sdk/bridge/JVSystem.h"
#include "sdk/desktop/DesktopAdNetwork.h"
#include "sdk/desktop/JVDesktopADSPlugin.h"
#include "sdk/desktop/JVDesktopAnalysisPlugin.h"
#include "sdk/desktop/JVDesktopOtherSDKPlugin.h"

namespace Jova {

struct DesktopSdkSettings {
    std::string channelName = "default";
    std::string analyticsPath;  // empty: "analytics.jsonl" in the persistent data folder
    // Makes the hidden scene object that moves the network on each frame and closes overlays
    // on a tap of their close button. Tests that drive the network by hand turn it off.
    bool frameDriver = true;
};

class JVDesktopSystem final : public JVSystem {
public:
    explicit JVDesktopSystem(DesktopSdkSettings settings = {});
    ~JVDesktopSystem() override;

    // The configuration text may carry the network's settings (see DesktopAdsConfig). A second
    // call keeps the network and its units.
    void InitADS(const std::string& adsCfg, float scaleFactor) override;
    void InitAnalysis(const std::string& analysisCfg) override;
    void InitOtherSDK(const std::string& otherSDKCfg) override;
    void SetAppPauseOnBackground(bool pause) override { m_PauseOnBackground = pause; }
    // Ends the main loop after this frame, exit status 0.
    void ExiteGame() override;

    std::string ChannelName() override { return m_Settings.channelName; }
    Jova::JVADSPlugin* JVADSPlugin() override { return m_ADSPlugin.get(); }
    Jova::JVAnalysisPlugin* JVAnalysisPlugin() override { return m_AnalysisPlugin.get(); }
    Jova::JVOtherSDKPlugin* JVOtherSDKPlugin() override { return m_OtherPlugin.get(); }

    DesktopAdNetwork* Network() { return m_Network.get(); }
    bool PauseOnBackground() const { return m_PauseOnBackground; }

private:
    DesktopSdkSettings m_Settings;
    std::unique_ptr<DesktopAdNetwork> m_Network;
    std::unique_ptr<JVDesktopADSPlugin> m_ADSPlugin;
    std::unique_ptr<JVDesktopAnalysisPlugin> m_AnalysisPlugin;
    std::unique_ptr<JVDesktopOtherSDKPlugin> m_OtherPlugin;
    bool m_PauseOnBackground = false;
};

}  // namespace Jova
