#pragma once

namespace lockwyn {

// UI ids added by the Orn scripts, numbered after LWUIConfig's.
class OrnUIConfig {
public:
    static constexpr int PickGOPanel = 10;
};

}  // namespace lockwyn
