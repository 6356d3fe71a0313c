#pragma once

namespace lockwyn {

// Event tags of the Orn scripts.
class OrnEvent {
public:
    // int: item id. The lower-case first letter is the tag as the level content posts it.
    static constexpr const char* PickGOItem = "pickGOItem";
};

}  // namespace lockwyn
