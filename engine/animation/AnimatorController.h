#pragma once
// An animator controller asset: layers of states, each state playing a clip once or in a loop.
// The JSON format is described in docs/animation.md.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: an empty state
    bool loop = false;
    float speed = 1;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;  // -1 when the layer has no state
    int Find(std::string_view state) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<AnimatorLayer> layers;

    // Reads a controller from its JSON; problems go to ctx with their location and the read
    // goes on without the faulty part. Null only when the whole is unusable.
    static std::shared_ptr<const AnimatorController> FromJson(const Json& j, const std::string& name, JsonReadContext& ctx);
};

}  // namespace engine
