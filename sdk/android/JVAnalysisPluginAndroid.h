#pragma once
#include <jni.h>

#include "sdk/bridge/JVAnalysisPlugin.h"

namespace Jova {

// The analytics plugin over the Java object that "InitAnalysis" returned (static: the latest
// plugin made wins). Parameters reach Java as a java.util.HashMap of String keys to String or
// Double values; no parameters as a null reference.
class JVAnalysisPluginAndroid final : public JVAnalysisPlugin {
public:
    explicit JVAnalysisPluginAndroid(jobject javaObject);
    void CustomEvent(const std::string& eventID, const JVAnalysisParameters* parameters) override;

private:
    static jobject m_JVAnalysisWrapper;
};

}  // namespace Jova
