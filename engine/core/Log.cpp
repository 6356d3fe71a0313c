/*
 * Sends each line to one place: the newest sink, or stderr when there is none. Sinks form a stack,
 * which SetSink pushes to, or pops when given an empty sink. LogCapture pushes in its constructor
 * and pops in its destructor, so nested captures must end in reverse order. One mutex guards the
 * sinks and the verbose flag.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool verbose = false;
    std::vector<Log::Sink> sinks;  // the top one receives lines
};

LogState& State() {
    static auto& state = *new LogState();  // never freed (static teardown)
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose: return "[verbose] ";
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Verbose(std::string_view m) { Write(LogLevel::Verbose, m); }
void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A sink receives verbose lines even when the flag is off.
    if (level == LogLevel::Verbose && !s.verbose && s.sinks.empty()) return;
    if (!s.sinks.empty()) {
        // Runs with the mutex held, and the mutex is not recursive: a sink must not log or call
        // SetSink itself.
        s.sinks.back()(level, message);
        return;
    }
    // The length is passed along because a string_view need not end in a null byte.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void Log::SetVerbose(bool on) {
    std::lock_guard lock(State().mutex);
    State().verbose = on;
}

bool Log::IsVerbose() {
    std::lock_guard lock(State().mutex);
    return State().verbose;
}

void Log::SetSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (sink) s.sinks.push_back(std::move(sink));
    else if (!s.sinks.empty()) s.sinks.pop_back();
}

LogCapture::LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view message) {
        m_Text.append(message);
        m_Text.push_back('\n');
        ++m_Counts[static_cast<int>(level)];
    });
}

LogCapture::~LogCapture() { Log::SetSink({}); }

int LogCapture::Count(LogLevel level) const { return m_Counts[static_cast<int>(level)]; }

void LogCapture::Clear() {
    m_Text.clear();
    for (int& c : m_Counts) c = 0;
}

}  // namespace engine
