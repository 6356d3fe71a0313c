#pragma once
// Starts the native SDK at launch: deciphers the three SDK configuration resources with the
// launch key and hands their text on unread, the other-SDK and analytics services at once and
// the ads a tenth of a second later. A resource that is missing switches its service off; one
// that doesn't decipher (wrong key, damaged file) does too, after an error naming it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/data/JVEncrypt.h"

namespace Jova {
class JVAdsManager;
class JVSystem;
}  // namespace Jova

namespace lockwyn {

class LWPluginSDKUtil {
public:
    LWPluginSDKUtil() = delete;

    static inline const std::string OtherSDKCfgPath = "JVOtherSDKCfg";
    static inline const std::string AnalyticsCfgPath = "JVAnalyticsCfg";
    static inline const std::string ADSCfgPath = "JVADSCfg";
    static constexpr float AdsDelay = 0.1f;

    // Makes the platform's SDK system: the Android bridge on Android, the simulated desktop
    // SDK elsewhere. Tools and tests put their own; null puts the platform's back.
    using SystemFactory = std::function<std::unique_ptr<Jova::JVSystem>()>;
    static void SetSystemFactory(SystemFactory factory) { s_Factory = std::move(factory); }
    // The ad manager the ads start on: the process's unless tools or tests put one of their
    // own (it must outlive the ads facade's adapter); null puts the process's back.
    static void SetAdsManager(Jova::JVAdsManager* manager) { s_AdsManager = manager; }
    // The channel name the simulated desktop SDK reports (`--channel`); "default" unless set.
    static void SetDesktopChannel(std::string channel) { s_DesktopChannel = std::move(channel); }

    // Once, by the launch sequence, with the launch key. The ads start on a routine of the
    // director (nothing starts them without one).
    static void Init(const std::string& key);

    // The deciphered text of a configuration resource; no value when it is missing or does
    // not decipher with the key given to Init (reported).
    static std::optional<std::string> ReadConfig(const std::string& path);

private:
    static std::unique_ptr<Jova::JVSystem> makeSystem();
    static engine::Routine startAds();

    static inline Jova::JVBytes m_Key;
    static inline SystemFactory s_Factory;
    static inline Jova::JVAdsManager* s_AdsManager = nullptr;
    static inline std::string s_DesktopChannel = "default";
};

}  // namespace lockwyn
