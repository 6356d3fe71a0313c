#pragma once
#include <string>

#include "sdk/bridge/JVAnalysisParameters.h"

namespace Jova {

// The SDK's analytics service.
class JVAnalysisPlugin {
public:
    virtual ~JVAnalysisPlugin() = default;
    // `parameters` may be null: an event without parameters.
    virtual void CustomEvent(const std::string& eventID, const JVAnalysisParameters* parameters) = 0;

protected:
    JVAnalysisPlugin() = default;
};

}  // namespace Jova
