/*
 * Creates the desktop SDK's parts on demand and owns them. Each Init call builds its plugin the
 * first time and keeps it afterwards, so the plugin getters return null until the matching call
 * has been made.
 */
#include "sdk/desktop/JVDesktopSystem.h"

#include "sdk/desktop/DesktopAdsRenderer.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "sdk/desktop/DesktopAdsDriver.h"
#include "sdk/desktop/DesktopAdsScript.h"

namespace Jova {

JVDesktopSystem::JVDesktopSystem(DesktopSdkSettings settings) : m_Settings(std::move(settings)) {
    // Registered before any network exists, so a script that runs "ads" too early gets a message
    // saying so.
    RegisterDesktopAdsScriptCommand();
}

JVDesktopSystem::~JVDesktopSystem() {
    // The plugin refers to the network: the plugin goes first.
    m_ADSPlugin.reset();
    m_Network.reset();
}

void JVDesktopSystem::InitADS(const std::string& adsCfg, float scaleFactor) {
    // On a later call the new configuration text and scale factor are ignored.
    if (!m_Network) {
        m_Network = std::make_unique<DesktopAdNetwork>(DesktopAdsConfig::Parse(adsCfg), scaleFactor);
        m_ADSPlugin = std::make_unique<JVDesktopADSPlugin>(*m_Network);
    }
    // Repeated on every call, so this system's network becomes the active one again if another had
    // replaced it.
    DesktopAdNetwork::SetActive(m_Network.get());
    if (m_Settings.frameDriver) {
        DesktopAdsDriver::Ensure();
        DesktopAdsRenderer::Install();
    }
}

void JVDesktopSystem::InitAnalysis(const std::string&) {
    if (!m_AnalysisPlugin) m_AnalysisPlugin = std::make_unique<JVDesktopAnalysisPlugin>(m_Settings.analyticsPath);
}

void JVDesktopSystem::InitOtherSDK(const std::string&) {
    if (!m_OtherPlugin) m_OtherPlugin = std::make_unique<JVDesktopOtherSDKPlugin>();
}

void JVDesktopSystem::ExiteGame() {
    engine::Log::Info("desktop SDK: exit requested");
    engine::Application::Quit(0);
}

}  // namespace Jova
