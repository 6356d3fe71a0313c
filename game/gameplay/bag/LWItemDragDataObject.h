#pragma once
// The payload of a drag that starts in the bag: the dragged item's record and whether the drop
// used it up. Only an accepting LWItemDrop sets IsDelete, so a drop nothing took carries false.
#include <memory>

#include "game/data/records/BagItemVo.h"

namespace lockwyn {

class LWItemDragDataObject {
public:
    std::shared_ptr<BagItemVo> Vo;
    bool IsDelete = false;
};

}  // namespace lockwyn
