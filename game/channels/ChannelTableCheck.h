#pragma once
// The content check of the channel tables (`lockwyn check`): the platform table and every info
// table it names are read as the game reads them, and each problem is reported with its file
// and JSON path: bad JSON, a missing or mistyped field, a duplicate key, no "default" row, a
// class name the game doesn't have, a missing object template, a link the game would refuse.
#include <string>

namespace engine {
struct ContentReport;
}

namespace lockwyn::JVChannel {

// Registers the check for the platform table at `platformPath`.
void RegisterChannelTableCheck(const std::string& platformPath);
// The check itself, on the resources of the current assets folder; problems go through
// ReportContentError.
void CheckChannelTables(const std::string& platformPath, engine::ContentReport& report);

}  // namespace lockwyn::JVChannel
