#include "sdk/bridge/JVPluginSDKMgr.h"

#include <atomic>
#include <stdexcept>

namespace Jova {
namespace {

std::unique_ptr<JVSystem>& SystemSlot() {
    static std::unique_ptr<JVSystem> system;
    return system;
}

std::atomic<IJVADSListener*>& ListenerSlot() {
    static std::atomic<IJVADSListener*> listener{nullptr};
    return listener;
}

}  // namespace

void JVPluginSDKMgr::Init(std::unique_ptr<JVSystem> system) {
    if (!system) throw std::invalid_argument("System is Null");
    SystemSlot() = std::move(system);
}

void JVPluginSDKMgr::InitADS(const std::string& adsCfg, float scaleFactor) {
    if (auto* s = System()) s->InitADS(adsCfg, scaleFactor);
}

void JVPluginSDKMgr::InitAnalysis(const std::string& analysisCfg) {
    if (auto* s = System()) s->InitAnalysis(analysisCfg);
}

void JVPluginSDKMgr::InitOtherSDK(const std::string& otherSDKCfg) {
    if (auto* s = System()) s->InitOtherSDK(otherSDKCfg);
}

void JVPluginSDKMgr::ExiteGame() {
    if (auto* s = System()) s->ExiteGame();
}

void JVPluginSDKMgr::SetAppPauseOnBackground(bool pause) {
    if (auto* s = System()) s->SetAppPauseOnBackground(pause);
}

std::string JVPluginSDKMgr::ChannelName() {
    auto* s = System();
    return s ? s->ChannelName() : std::string();
}

JVADSPlugin* JVPluginSDKMgr::JVADSPlugin() {
    auto* s = System();
    return s ? s->JVADSPlugin() : nullptr;
}

JVAnalysisPlugin* JVPluginSDKMgr::JVAnalysisPlugin() {
    auto* s = System();
    return s ? s->JVAnalysisPlugin() : nullptr;
}

JVOtherSDKPlugin* JVPluginSDKMgr::JVOtherSDKPlugin() {
    auto* s = System();
    return s ? s->JVOtherSDKPlugin() : nullptr;
}

JVSystem* JVPluginSDKMgr::System() { return SystemSlot().get(); }

IJVADSListener* JVPluginSDKMgr::ADSListener() { return ListenerSlot().load(std::memory_order_acquire); }

void JVPluginSDKMgr::SetADSListener(IJVADSListener* listener) {
    ListenerSlot().store(listener, std::memory_order_release);
}

void JVPluginSDKMgr::ClearADSListener(IJVADSListener* listener) {
    ListenerSlot().compare_exchange_strong(listener, nullptr, std::memory_order_acq_rel);
}

}  // namespace Jova
