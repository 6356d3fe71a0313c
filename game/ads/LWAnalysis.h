#pragma once
// The game's analytics facade. Without an adapter (no analytics configuration) events are
// dropped. Main thread only.
#include <memory>
#include <string>

#include "game/ads/IAnalysisAdapter.h"

namespace lockwyn {

class LWAnalysis {
public:
    LWAnalysis() = delete;

    // Takes the adapter; null takes the current one away.
    static void Init(std::unique_ptr<IAnalysisAdapter> adapter) { m_AnalysisAdapter = std::move(adapter); }
    static IAnalysisAdapter* Adapter() { return m_AnalysisAdapter.get(); }

    static void CustomEvent(const std::string& eventID, const Jova::JVAnalysisParameters* parameters = nullptr) {
        if (m_AnalysisAdapter) m_AnalysisAdapter->CustomEvent(eventID, parameters);
    }

private:
    static inline std::unique_ptr<IAnalysisAdapter> m_AnalysisAdapter;
};

}  // namespace lockwyn
