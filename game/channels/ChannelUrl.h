#pragma once
// Opening the store links of the channel tables and scenes. Only http, https and market URLs
// are opened, and only through the platform's URL opener (SDL_OpenURL, never a shell); any
// other URL is logged and refused, so a table can't make the device run a script or open a
// local file.
#include <functional>
#include <string>
#include <string_view>

namespace lockwyn::JVChannel {

class ChannelUrl {
public:
    ChannelUrl() = delete;

    // http:// or https:// with a host, or market: with something after it; no spaces or
    // control characters anywhere. Schemes compare without case.
    static bool IsAllowed(std::string_view url);
    // Opens an allowed URL; false (logged, naming `origin`) when refused or not opened.
    static bool Open(const std::string& url, std::string_view origin = {});

    // Tools and tests replace the platform's opener; null puts it back.
    using Opener = std::function<bool(const std::string& url)>;
    static void SetOpener(Opener opener) { s_Opener = std::move(opener); }

private:
    static inline Opener s_Opener;
};

}  // namespace lockwyn::JVChannel
