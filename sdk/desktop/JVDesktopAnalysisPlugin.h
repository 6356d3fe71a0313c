#pragma once
#include <string>

#include "sdk/bridge/JVAnalysisPlugin.h"

namespace Jova {

// Analytics of the desktop SDK: each event is appended to a file as one JSON line,
//   {"event":"解锁关卡 3","params":null,"time":"2024-05-01T12:00:00.123Z"}
// with the parameters as a JSON object (strings, numbers, booleans) or null.
class JVDesktopAnalysisPlugin final : public JVAnalysisPlugin {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    // `path` empty: FileName in the engine's persistent data folder.
    explicit JVDesktopAnalysisPlugin(std::string path = {});
    void CustomEvent(const std::string& eventID, const JVAnalysisParameters* parameters) override;
    const std::string& Path() const { return m_Path; }

    // One line, without its newline.
    static std::string EventLine(const std::string& eventID, const JVAnalysisParameters* parameters,
                                 const std::string& time);
    // Now, as UTC with milliseconds.
    static std::string TimeStamp();

private:
    std::string m_Path;
};

}  // namespace Jova
