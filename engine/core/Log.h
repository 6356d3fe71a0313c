#pragma once
// The engine's one log. Every layer logs through it; tests can capture the lines.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Verbose, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Verbose(std::string_view message);  // shown only with --verbose
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetVerbose(bool on);
    static bool IsVerbose();

    // Replaces the stderr sink (tests capture lines this way); an empty sink restores stderr.
    static void SetSink(Sink sink);
};

// Collects log lines while it lives; restores the previous output afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return m_Text; }
    bool Contains(std::string_view needle) const { return m_Text.find(needle) != std::string::npos; }
    int Count(LogLevel level) const;
    void Clear();

private:
    std::string m_Text;
    int m_Counts[4] = {0, 0, 0, 0};
};

}  // namespace engine
