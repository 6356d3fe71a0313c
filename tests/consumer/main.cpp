// Touches each layer once: the engine's log and JSON, the framework's cipher and deferred jobs,
// the SDK bridge. Exits 0 when all of them answer as they should.
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "framework/core/JVSchedule.h"
#include "framework/data/JVEncrypt.h"
#include "sdk/ads/JVAdsCode.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

int main() {
    int failures = 0;
    // Counts a failure and carries on, so one run names each layer that went wrong instead of
    // stopping at the first.
    auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "consumer: %s\n", what);
            ++failures;
        }
    };
    engine::LogCapture log;
    engine::Log::Info("consumer here");
    check(log.Contains("consumer here"), "the engine's log");
    check(engine::Json::parse(R"({"a":[1,2]})")["a"][1] == 2, "the engine's JSON");

    // Multi-byte UTF-8 text, so the round trip also shows that bytes outside ASCII survive.
    const std::string text = "解锁关卡 s1";
    const auto sealed = Jova::JVEncrypt::Encrypt(text, "com.lockwyn.escape");
    check(Jova::JVEncrypt::DecryptToString(sealed, "com.lockwyn.escape") == text, "the framework's cipher");
    Jova::JVSchedule schedule;
    int ticks = 0;
    auto tick = [&ticks](float) { ++ticks; };
    schedule.AddScheduleEntry(Jova::JVLoopHandler::Functor(&tick), &tick, false);
    schedule.Tick(0.1f);
    schedule.Tick(0.1f);
    // Two ticks must give exactly two calls; a missed or doubled call changes the count.
    check(ticks == 2, "the framework's scheduler");

    check(Jova::JVPluginSDKMgr::ChannelName().empty(), "the SDK bridge before Init");
    check(Jova::JVPluginSDKMgr::ADSListener() == nullptr, "the SDK bridge's listener");
    // One side is made a std::string so that the characters are compared, not the addresses of two
    // C strings.
    check(std::string(Jova::JVAdsCodeName(Jova::JVAdsCode::OK)) != Jova::JVAdsCodeName(Jova::JVAdsCode::Null), "the SDK's ad codes");
    if (failures == 0) std::printf("consumer: every layer answered\n");
    // Folded to 0 or 1 because an exit status may keep just its low 8 bits, where 256 failures
    // would look like 0.
    return failures == 0 ? 0 : 1;
}
