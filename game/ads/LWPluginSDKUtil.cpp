/*
 * Brings the SDK services up in a fixed order: the key is stored, the platform system is
 * installed, then each configuration is read and its service started. The ads follow on a director
 * routine, which reads its own configuration with the stored key after the delay. Each service
 * depends only on its own resource, so a failed one leaves the others running.
 */
#include "game/ads/LWPluginSDKUtil.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"
#include "framework/core/JVDirector.h"
#include "game/ads/JVAdsToLWAdsAdpater.h"
#include "game/ads/LWADSManager.h"
#include "game/ads/LWAnalysis.h"
#include "game/ads/LWAnalysisAdpater.h"
#include "sdk/bridge/JVPluginSDKMgr.h"
#ifdef __ANDROID__
#include "sdk/android/JVPluginSDKAndroid.h"
#else
#include "sdk/desktop/JVDesktopSystem.h"
#endif

namespace lockwyn {

std::unique_ptr<Jova::JVSystem> LWPluginSDKUtil::makeSystem() {
    // A factory that was set wins on each platform, Android included.
    if (s_Factory) return s_Factory();
#ifdef __ANDROID__
    return std::make_unique<Jova::JVPluginSDKAndroid>();
#else
    Jova::DesktopSdkSettings settings;
    // Read when the system is made, so SetDesktopChannel has to be called before Init to take
    // effect.
    settings.channelName = s_DesktopChannel;
    return std::make_unique<Jova::JVDesktopSystem>(settings);
#endif
}

std::optional<std::string> LWPluginSDKUtil::ReadConfig(const std::string& path) {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    // A missing resource is a normal way to leave a service out, hence no log entry; only a failed
    // decipher is reported.
    if (!asset) return std::nullopt;
    std::optional<std::string> text = Jova::JVEncrypt::DecryptToString(asset->bytes(), Jova::JVByteSpan(m_Key));
    // The key stays out of the log.
    if (!text)
        engine::Log::Error(
            "SDK configuration \"" + path +
            "\" does not decipher with the launch key (wrong key or damaged file); its service stays off");
    return text;
}

void LWPluginSDKUtil::Init(const std::string& key) {
    // Must precede the ReadConfig calls, and the key is kept afterwards because startAds needs it
    // later.
    m_Key.assign(key.begin(), key.end());
    Jova::JVPluginSDKMgr::Init(makeSystem());

    if (std::optional<std::string> other = ReadConfig(OtherSDKCfgPath)) {
        Jova::JVPluginSDKMgr::InitOtherSDK(*other);
        // The back key hands the exit to the SDK; once, however often the SDK is started.
        auto exit = Jova::JVDirector::EscapeButtonHandle::Of<&Jova::JVPluginSDKMgr::ExiteGame>();
        Jova::JVDirector::EscapeButtonMethod -= exit;
        Jova::JVDirector::EscapeButtonMethod += exit;
    }

    if (std::optional<std::string> analytics = ReadConfig(AnalyticsCfgPath)) {
        Jova::JVPluginSDKMgr::InitAnalysis(*analytics);
        // Installed only once the configuration has been read; otherwise LWAnalysis keeps dropping
        // events.
        LWAnalysis::Init(std::make_unique<LWAnalysisAdpater>());
    }

    if (Jova::JVDirector* director = Jova::JVDirector::SP())
        director->StartRoutine(startAds(), "LWPluginSDKUtil.startAds");
    else
        engine::Log::Warning("LWPluginSDKUtil: no director to start the ads on; the ads stay off");
}

engine::Routine LWPluginSDKUtil::startAds() {
    co_await engine::WaitSeconds(AdsDelay);
    std::optional<std::string> ads = ReadConfig(ADSCfgPath);
    if (!ads) co_return;
    Jova::JVDirector* director = Jova::JVDirector::SP();
    // A missing director or a scale of zero or less counts as 1, which keeps the division below
    // valid. A UI scale of 2 gives the adapter a factor of 0.5.
    const float uiScale = director && director->UIScale() > 0 ? director->UIScale() : 1.0f;
    auto adapter =
        s_AdsManager ? std::make_unique<JVAdsToLWAdsAdpater>(*s_AdsManager) : std::make_unique<JVAdsToLWAdsAdpater>();
    adapter->Init(*ads, 1.0f / uiScale, engine::Platform::Current() != engine::RuntimePlatform::Android);
    // The adapter goes to the facade only after its Init, so the game's calls do not reach it half
    // started.
    LWADSManager::Init(std::move(adapter));
}

}  // namespace lockwyn
