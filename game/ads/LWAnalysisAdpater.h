#pragma once
#include "game/ads/IAnalysisAdapter.h"

namespace lockwyn {

// Sends analytics events through the SDK's analytics service (nothing while it has none).
class LWAnalysisAdpater final : public IAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventID, const Jova::JVAnalysisParameters* parameters) override;
};

}  // namespace lockwyn
