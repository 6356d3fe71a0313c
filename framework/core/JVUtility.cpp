#include "framework/core/JVUtility.h"

#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace Jova {

std::chrono::sys_seconds JVUtility::m_datatime{};

bool JVUtility::IsChineseCode(std::string_view code) {
    std::string c(code);
    std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) {
        return ch == '_' ? '-' : static_cast<char>(std::tolower(ch));
    });
    if (c != "zh" && !c.starts_with("zh-")) return false;
    // Traditional: the script tag, or a region that writes it.
    for (const char* traditional : {"hant", "tw", "hk", "mo"}) {
        const std::string part = std::string("-") + traditional;
        const auto at = c.find(part);
        if (at != std::string::npos && (at + part.size() == c.size() || c[at + part.size()] == '-')) return false;
    }
    return true;
}

bool JVUtility::IsChinese() { return IsChineseCode(engine::Platform::SystemLanguage()); }

void JVUtility::RotateSelf(float radians, engine::Vector2& v) {
    const float c = std::cos(radians), s = std::sin(radians);
    v = {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vector3 JVUtility::RotatePos(float radians, engine::Vector3 org, engine::Vector3 rotate) {
    engine::Vector2 d{org.x - rotate.x, org.y - rotate.y};
    RotateSelf(radians, d);
    return {rotate.x + d.x, rotate.y + d.y, org.z};
}

bool JVUtility::EqualColor32(engine::Color32 a, engine::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool JVUtility::isFileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::int64_t JVUtility::GetTimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Wall-clock time read as if it were UTC, as the origin is.
    const double seconds = duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff) -
                           static_cast<double>(m_datatime.time_since_epoch().count());
    return static_cast<std::int64_t>(std::nearbyint(seconds));
}

std::int32_t JVUtility::GetRandomSeed() {
    unsigned char bytes[4] = {0, 0, 0, 0};
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            break;
        }
    }
    if (got < sizeof bytes) {
        std::ifstream urandom("/dev/urandom", std::ios::binary);
        if (!urandom.read(reinterpret_cast<char*>(bytes), sizeof bytes)) {
            engine::Log::Error("JVUtility.GetRandomSeed: no cryptographic random source (getrandom, /dev/urandom)");
        }
    }
    const std::uint32_t u = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                            std::uint32_t{bytes[3]} << 24;
    return static_cast<std::int32_t>(u);
}

bool JVUtility::IsWifi() { return engine::Platform::IsLocalNetworkReachable(); }

float JVUtility::Angle(engine::Vector3 cen, engine::Vector3 first, engine::Vector3 second) {
    const engine::Vector3 a = first - cen, b = second - cen;
    const double denom = std::sqrt(double(engine::Vector3::Dot(a, a)) * double(engine::Vector3::Dot(b, b)));
    if (denom < 1e-15) return 0;
    const double cosine = std::clamp(double(engine::Vector3::Dot(a, b)) / denom, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 57.29577951308232);
}

void JVUtility::GetProjectivePoint(engine::Vector2 pLine, float k, engine::Vector2 pOut, engine::Vector2& pProject) {
    const float b = pLine.y - k * pLine.x;
    pProject.x = (pOut.x + (pOut.y - b) * k) / (k * k + 1);
    pProject.y = b + k * pProject.x;
}

engine::Quaternion JVUtility::GetTargetAngle(engine::Vector3 curPos, engine::Vector3 targetPos) {
    const engine::Vector3 dir{targetPos.x - curPos.x, targetPos.y - curPos.y, 0};
    float angle = Angle({0, 0, 0}, {0, 1, 0}, dir);
    if (curPos.x < targetPos.x) angle = -angle;
    return engine::Quaternion::Euler(0, 0, angle);
}

bool JVUtility::Contains(const engine::Rect&, const engine::Rect&) { return false; }

std::size_t JVUtility::RandomIndex(std::size_t count) {
    static std::mt19937 generator(static_cast<std::uint32_t>(GetRandomSeed()));
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}

std::string JVUtility::ColorToHex(engine::Color color) {
    auto channel = [](float v) {
        const float scaled = std::nearbyint(v * 255.0f);  // halves to even
        return static_cast<unsigned>(std::clamp(scaled, 0.0f, 255.0f));
    };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                  channel(color.a));
    return text;
}

engine::Color JVUtility::HexToColor(std::string_view hex) {
    auto digit = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    float channels[4];
    bool ok = hex.size() == 8;
    for (std::size_t i = 0; ok && i < 4; ++i) {
        const int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!ok) {
        engine::Log::Error("JVUtility.HexToColor: \"" + std::string(hex) +
                           "\" is not 8 hexadecimal digits RRGGBBAA; using white");
        return engine::Color::white();
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string JVUtility::TimeToString(int time, bool isHour) {
    if (time < 0) time = 0;
    const int seconds = time % 60;
    const int minutes = (time / 60) % 60;
    char text[16];
    if (isHour) {
        const int hours = (time / 3600) % 24;
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    }
    return text;
}

int JVUtility::Abs(int num) {
    if (num == INT_MIN) return INT_MAX;
    return num < 0 ? -num : num;
}

}  // namespace Jova
