/*
 * Turns each analytics event into one line of JSON and appends it to a file. CustomEvent takes the
 * time from TimeStamp, has EventLine build the text, then opens, writes and closes the file within
 * the same call. A failure to open or write is logged and not reported to the caller.
 */
#include "sdk/desktop/JVDesktopAnalysisPlugin.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cstdlib>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace Jova {

JVDesktopAnalysisPlugin::JVDesktopAnalysisPlugin(std::string path)
    : m_Path(path.empty() ? engine::Platform::PersistentDataPath() + FileName : std::move(path)) {}

std::string JVDesktopAnalysisPlugin::TimeStamp() {
    using namespace std::chrono;
    // Seconds and milliseconds both come from this one reading, so they belong to the same
    // instant.
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char buf[96];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 are written as 2024-05.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
    return buf;
}

std::string JVDesktopAnalysisPlugin::EventLine(const std::string& eventID, const JVAnalysisParameters* parameters,
                                               const std::string& time) {
    // The ordered type keeps the keys as inserted: event, params, time.
    nlohmann::ordered_json line;
    line["event"] = eventID;
    // A null pointer and an empty set of parameters are both written as null.
    if (parameters && !parameters->empty()) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const auto& entry : *parameters) {
            const auto& key = entry.first;  // a named variable: lambdas may not capture bindings
            std::visit(
                [&](const auto& v) {
                    // A float is written in its own shortest form (0.1, not 0.100000001490116).
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                        params[key] = std::strtod(JVAnalysisValueText(v).c_str(), nullptr);
                    else
                        params[key] = v;
                },
                entry.second);
        }
        line["params"] = std::move(params);
    } else {
        line["params"] = nullptr;
    }
    line["time"] = time;
    // Invalid UTF-8 in a name must not lose the event: it is written with replacement characters.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JVDesktopAnalysisPlugin::CustomEvent(const std::string& eventID, const JVAnalysisParameters* parameters) {
    const std::string line = EventLine(eventID, parameters, TimeStamp()) + "\n";
    std::FILE* f = std::fopen(m_Path.c_str(), "ab");
    if (!f) {
        engine::Log::Error("desktop SDK analytics: can't open " + m_Path + ": " + std::strerror(errno));
        return;
    }
    const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // Saved at once because fclose may change errno.
    const int err = errno;
    // fclose comes first in the condition so that it runs even after a short write. It also
    // flushes the buffer, so a full disk may only show up here.
    if (std::fclose(f) != 0 || !ok)
        engine::Log::Error("desktop SDK analytics: can't write " + m_Path + ": " + std::strerror(ok ? errno : err));
}

}  // namespace Jova
