#pragma once
#include <string>

#include "sdk/bridge/JVAnalysisParameters.h"

namespace lockwyn {

// Where the analytics facade sends its events.
class IAnalysisAdapter {
public:
    virtual ~IAnalysisAdapter() = default;
    // `parameters` may be null: an event without parameters.
    virtual void CustomEvent(const std::string& eventID, const Jova::JVAnalysisParameters* parameters) = 0;
};

}  // namespace lockwyn
