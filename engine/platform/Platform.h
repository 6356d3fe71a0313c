#pragma once
// What the running platform reports: folders, identity, language, network, URLs.
#include <string>

namespace engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhone, Other };

class Platform {
public:
    // The application identifier (reverse-domain name); a setting with a project default.
    static const std::string& ApplicationIdentifier();
    static void SetApplicationIdentifier(std::string id);

    // Persistent data folder, ending in '/'. `--data-dir` overrides SDL's preference folder.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string dir);

    // Device language as a lower-case code such as "en", "zh-cn", "ja"; `--lang` overrides.
    static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string code);

    static RuntimePlatform Current();
    static const char* Name();

    // True when a non-loopback network interface is up (desktop); the OS answer elsewhere.
    static bool IsLocalNetworkReachable();
    static bool IsInternetReachable();

    // Opens a URL with the platform's handler; never through a shell.
    static bool OpenURL(const std::string& url);
};

}  // namespace engine
