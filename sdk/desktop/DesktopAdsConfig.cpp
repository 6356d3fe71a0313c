/*
 * Reads the simulated network's settings from JSON and supplies the settings of each ad unit.
 * Parse starts from the defaults and overwrites only what is present and valid, so a bad value
 * costs a warning rather than the whole config. UnitFor serves both during parsing, as the base a
 * unit's entry is applied to, and afterwards, when it answers for units the config doesn't list by
 * guessing from their names.
 */
#include "sdk/desktop/DesktopAdsConfig.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLimits.h"
#include "engine/core/Log.h"

namespace Jova {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Problem(const std::string& what) { engine::Log::Warning("desktop SDK ads config: " + what + "; default used"); }

// A missing key is silently fine; a wrong type or a value outside lo to hi, both inclusive, is
// reported. In either case `out` keeps what it held, so callers must fill in the default
// beforehand.
template <class T>
void ReadNumber(const nlohmann::json& obj, const char* key, T& out, double lo, double hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_number() || it->get<double>() < lo || it->get<double>() > hi) {
        Problem(std::string("\"") + key + "\" must be a number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return;
    }
    out = it->get<T>();
}

}  // namespace

const char* DesktopAdKindName(DesktopAdKind kind) {
    switch (kind) {
        case DesktopAdKind::Banner: return "banner";
        case DesktopAdKind::Interstitial: return "interstitial";
        case DesktopAdKind::Rewarded: return "rewarded";
    }
    return "?";
}

DesktopAdsConfig DesktopAdsConfig::Parse(const std::string& text) {
    DesktopAdsConfig cfg;
    // Nesting is checked before the parser sees the text. The parser is told not to throw and to
    // accept comments, so malformed text also comes back as a discarded value and both cases meet
    // in the check below.
    nlohmann::json root = engine::FindTooDeepNesting(text) == std::string_view::npos
                              ? nlohmann::json::parse(text, nullptr, false, true)
                              : nlohmann::json(nlohmann::json::value_t::discarded);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Verbose("desktop SDK: the ads config is not a JSON object; defaults used");
        return cfg;
    }
    // Settings may sit under a "desktop" object or directly at the root. When that object exists,
    // the same keys at the root are ignored.
    const nlohmann::json& d = root.contains("desktop") && root["desktop"].is_object() ? root["desktop"] : root;
    ReadNumber(d, "loadDelay", cfg.loadDelay, 0, 600);
    ReadNumber(d, "failureRate", cfg.failureRate, 0, 1);
    if (auto it = d.find("seed"); it != d.end()) {
        if (it->is_number_unsigned() || (it->is_number_integer() && it->get<std::int64_t>() >= 0))
            cfg.seed = static_cast<std::uint32_t>(it->get<std::uint64_t>());
        else
            Problem("\"seed\" must be a whole number of 0 or more");
    }
    if (auto it = d.find("countdown"); it != d.end()) {
        if (it->is_number() && it->get<double>() >= 0) {
            // A single number sets both countdowns; the object form below can set either one and
            // leave the other at its default.
            cfg.interstitialCountdown = cfg.rewardedCountdown = it->get<float>();
        } else if (it->is_object()) {
            ReadNumber(*it, "interstitial", cfg.interstitialCountdown, 0, 600);
            ReadNumber(*it, "rewarded", cfg.rewardedCountdown, 0, 600);
        } else {
            Problem("\"countdown\" must be seconds or {\"interstitial\": s, \"rewarded\": s}");
        }
    }
    if (auto it = d.find("units"); it != d.end() && it->is_object()) {
        for (const auto& [id, u] : it->items()) {
            // The ID normally has no entry yet, so this yields the guess from its name. An entry
            // for "my_reward" that only sets "permission" is therefore still a rewarded unit.
            DesktopAdUnitConfig unit = cfg.UnitFor(id);
            if (!u.is_object()) {
                Problem("unit \"" + id + "\" must be an object");
                // No entry is stored, so UnitFor later falls back to the name for this unit.
                continue;
            }
            if (auto t = u.find("type"); t != u.end()) {
                std::string type = t->is_string() ? t->get<std::string>() : "";
                if (type == "banner") unit.kind = DesktopAdKind::Banner;
                else if (type == "interstitial") unit.kind = DesktopAdKind::Interstitial;
                else if (type == "rewarded" || type == "rewardedvideo") unit.kind = DesktopAdKind::Rewarded;
                else Problem("unit \"" + id + "\": \"type\" must be \"banner\", \"interstitial\" or \"rewarded\"");
            }
            ReadNumber(u, "width", unit.width, 1, 10000);
            ReadNumber(u, "height", unit.height, 1, 10000);
            if (auto p = u.find("permission"); p != u.end()) {
                if (p->is_boolean()) unit.permission = p->get<bool>();
                else Problem("unit \"" + id + "\": \"permission\" must be true or false");
            }
            cfg.units[id] = unit;
        }
    }
    return cfg;
}

// An exact, case-sensitive match in the config wins; only the guess from the name ignores case.
DesktopAdUnitConfig DesktopAdsConfig::UnitFor(const std::string& adsID) const {
    if (auto it = units.find(adsID); it != units.end()) return it->second;
    DesktopAdUnitConfig unit;
    std::string name = Lower(adsID);
    // The order decides for names that fit twice: "Reward_Interstitial" is rewarded. "rect" counts
    // only at the start, so "Rect_Top" gets 300 x 250 but "direct" keeps the default size.
    if (name.find("reward") != std::string::npos) unit.kind = DesktopAdKind::Rewarded;
    else if (name.find("interstitial") != std::string::npos) unit.kind = DesktopAdKind::Interstitial;
    else if (name.rfind("rect", 0) == 0) {
        unit.width = 300;
        unit.height = 250;
    }
    return unit;
}

}  // namespace Jova
