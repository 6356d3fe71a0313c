/*
 * Decides which URLs may be opened and passes the accepted ones to an opener. Open asks IsAllowed
 * first; a refused URL is logged with its control characters escaped, and an accepted one goes to
 * the replacement opener, or to the platform's when none is set.
 */
#include "game/channels/ChannelUrl.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace lockwyn::JVChannel {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char matters: tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The URL as it can go into one log line: control characters written as \xNN.
std::string Printable(std::string_view s) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            // High four bits first, then the low four: a line feed, byte 0x0A, becomes \x0A.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

bool ChannelUrl::IsAllowed(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "market") return !rest.empty();
    if (scheme != "http" && scheme != "https") return false;
    if (!rest.starts_with("//")) return false;
    rest.remove_prefix(2);
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
}

bool ChannelUrl::Open(const std::string& url, std::string_view origin) {
    const std::string from = origin.empty() ? std::string() : " (" + std::string(origin) + ")";
    if (!IsAllowed(url)) {
        engine::Log::Warning("refused to open URL \"" + Printable(url) + "\"" + from +
                             ": only http, https and market links are opened");
        return false;
    }
    return s_Opener ? s_Opener(url) : engine::Platform::OpenURL(url);
}

}  // namespace lockwyn::JVChannel
