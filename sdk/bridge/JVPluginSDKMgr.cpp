#include "sdk/bridge/JVPluginSDKMgr.h"

#include <atomic>
#include <stdexcept>

namespace Jova {
namespace {

std::unique_ptr<JVSystem>& SystemSlot() {
    static auto& system = *new std::unique_ptr<JVSystem>();  // never freed (static teardown)
    return system;
}

std::atomic<IJVADSListener*>& ListenerSlot() {
    static std::atomic<IJVADSListener*> listener{nullptr};
    return listener;
}

// Listener calls in flight on all threads, and on this one (a listener may clear itself from
// inside its own call; waiting for that call would never end).
std::atomic<int>& CallsInFlight() {
    static std::atomic<int> calls{0};
    return calls;
}
thread_local int t_CallsHere = 0;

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

bool JVPluginSDKMgr::CallADSListener(const std::function<void(IJVADSListener&)>& call) {
    auto& calls = CallsInFlight();
    // Counted before the listener is read: a clear that stores null after this read then
    // sees the count and waits (both sequentially consistent).
    calls.fetch_add(1);
    ++t_CallsHere;
    struct Leave {
        std::atomic<int>& calls;
        ~Leave() {
            --t_CallsHere;
            calls.fetch_sub(1);
            calls.notify_all();
        }
    } leave{calls};
    IJVADSListener* listener = ListenerSlot().load();
    if (!listener) return false;
    call(*listener);
    return true;
}

void JVPluginSDKMgr::ClearADSListener(IJVADSListener* listener) {
    ListenerSlot().compare_exchange_strong(listener, nullptr);
    // Wait even when the slot held another listener: a call that read this one earlier may
    // still be running.
    auto& calls = CallsInFlight();
    for (int n = calls.load(); n > t_CallsHere; n = calls.load()) calls.wait(n);
}

}  // namespace Jova
