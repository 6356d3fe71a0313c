#pragma once
// Bloom settings for a camera. The effect itself is not drawn: the image passes through
// unchanged (no pass is added), the component only carries its settings and the names of the
// parameters a bloom pass reads.
#include <array>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace Jova {

class JVBloomComponent : public engine::Behaviour {
public:
    const char* TypeName() const override { return "JVBloomComponent"; }

    static constexpr std::array<const char*, 7> ParameterNames{
        "_Threshold", "_Curve", "_PrefilterOffs", "_SampleScale", "_BaseTex", "_BloomTex", "_Bloom_Settings"};

    float intensity = 0;
    float threshold = 0;

    static void describe(engine::TypeBuilder<JVBloomComponent>& b) {
        b.Name("JVBloomComponent");
        b.Field("intensity", &JVBloomComponent::intensity).Field("threshold", &JVBloomComponent::threshold);
    }
};

}  // namespace Jova
