#pragma once
// Whatever can be dragged out: answers the drag's record (its entry and payload), or null to
// refuse the drag.
#include <memory>

namespace Jova {

class DragDataInfo;

class IDrag {
public:
    virtual ~IDrag() = default;
    virtual std::shared_ptr<DragDataInfo> StartDrag() = 0;
};

}  // namespace Jova
