#pragma once
// Lets a component accept or refuse pointer hits on its scene object. The framework's 2D
// raycaster asks every filter on a hit object; the hit counts when one of them accepts it,
// and with all of them refusing the pointer passes through to whatever lies behind.
namespace Jova {

class IJVRaycastFilter {
public:
    virtual ~IJVRaycastFilter() = default;
    virtual bool IsRaycastValid() = 0;
};

}  // namespace Jova
