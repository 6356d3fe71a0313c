/*
 * Answers questions about the device from one process-wide state object, which the setters and the
 * lazy getters share. The data folder and the language are worked out on first read and then kept,
 * so a setter called earlier prevents the lookup and one called later replaces its result. The
 * application identifier feeds the default data folder, so it has to be set before that folder is
 * first read. Platform kind and network state are not stored.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct PlatformState {
    std::string appId = "com.lockwyn.escape";
    std::string dataPath;
    std::string language;
    // Marks the language as settled, whether detected or set, so an empty code that was set also
    // sticks.
    bool languageSet = false;
};

PlatformState& PlatformStore() {
    static auto& s = *new PlatformState();  // never freed (static teardown)
    return s;
}

std::string WithSlash(std::string dir) {
    // An empty path stays empty instead of turning into "/", the root folder.
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

}  // namespace

const std::string& Platform::ApplicationIdentifier() { return PlatformStore().appId; }
void Platform::SetApplicationIdentifier(std::string id) { PlatformStore().appId = std::move(id); }

const std::string& Platform::PersistentDataPath() {
    auto& s = PlatformStore();
    // Empty means not resolved yet. SDL's preference folder is tried first, then a folder under
    // the system's temporary one.
    if (s.dataPath.empty()) {
        char* pref = SDL_GetPrefPath("Lockwyn", s.appId.c_str());
        if (pref) {
            s.dataPath = WithSlash(pref);
            SDL_free(pref);
        } else {
            s.dataPath = WithSlash(std::filesystem::temp_directory_path().string()) + "lockwyn/";
            std::error_code ec;
            std::filesystem::create_directories(s.dataPath, ec);
        }
    }
    return s.dataPath;
}

void Platform::SetPersistentDataPath(std::string dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is logged, yet the path is still stored and later reads return it.
    if (ec) Log::Error("data folder " + dir + ": " + ec.message());
    PlatformStore().dataPath = WithSlash(std::move(dir));
}

const std::string& Platform::SystemLanguage() {
    auto& s = PlatformStore();
    if (!s.languageSet) {
        s.languageSet = true;
        // This stays the answer when SDL has no locale list or its first entry names no language.
        s.language = "en";
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            if (locales[0].language) {
                std::string code = locales[0].language;
                // Language "zh" with country "CN" becomes "zh-CN", then "zh-cn" after lowering;
                // without a country it is just "zh".
                if (locales[0].country) code += std::string("-") + locales[0].country;
                std::transform(code.begin(), code.end(), code.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                s.language = code;
            }
            // SDL hands out the list and its strings as one allocation, so a single free releases
            // them all.
            SDL_free(locales);
        }
    }
    return s.language;
}

void Platform::SetSystemLanguage(std::string code) {
    PlatformStore().language = std::move(code);
    PlatformStore().languageSet = true;
}

RuntimePlatform Platform::Current() {
#if defined(__ANDROID__)
    // Android compilers define __linux__ too, so this test has to come before the Linux one.
    return RuntimePlatform::Android;
#elif defined(__linux__)
    return RuntimePlatform::Linux;
#elif defined(_WIN32)
    return RuntimePlatform::Windows;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOS;
#else
    return RuntimePlatform::Other;
#endif
}

const char* Platform::Name() {
    switch (Current()) {
        case RuntimePlatform::Linux: return "Linux";
        case RuntimePlatform::Windows: return "Windows";
        case RuntimePlatform::MacOS: return "MacOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhone: return "IPhone";
        case RuntimePlatform::Other: break;
    }
    return "Other";
}

bool Platform::IsLocalNetworkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* it = list; it && !up; it = it->ifa_next) {
        // Interfaces without an address are listed with a null pointer here and don't count.
        if (!it->ifa_addr) continue;
        unsigned flags = it->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) up = true;
    }
    freeifaddrs(list);
    return up;
}

bool Platform::IsInternetReachable() { return IsLocalNetworkReachable(); }

bool Platform::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open URL " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
