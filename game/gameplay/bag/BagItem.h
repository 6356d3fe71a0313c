#pragma once
// One slot of the bag's list: the item's icon and its pile count. It is the drag source of its
// ScrollRectDragComponent: pulling it out makes the drag entry under the finger and tells the
// bag, which takes one item off the pile for the time of the drag.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/drag/IDrag.h"
#include "game/data/records/BagItemVo.h"

namespace lockwyn {

class BagItem : public engine::Behaviour, public Jova::IDrag {
public:
    // Where the default drag entry's template lives; an item's CustomPrefab replaces it.
    static inline std::string DragItemPrefabPath = "DragItem";

    const char* TypeName() const override { return "BagItem"; }

    // Takes the (cloned) record, shows its icon and starts the pile at 1.
    void Init(std::shared_ptr<BagItemVo> vo);
    void Destroy();
    std::shared_ptr<Jova::DragDataInfo> StartDrag() override;

    int State() const { return m_State; }
    void SetState(int state) { m_State = state; }
    int PileNum() const { return m_PileNum; }
    // Never below 0; the number shows from 2 on.
    void SetPileNum(int value);
    int ID() const { return m_Vo ? m_Vo->ID : 0; }
    const std::shared_ptr<BagItemVo>& Vo() const { return m_Vo; }

    static void describe(engine::TypeBuilder<BagItem>& b);

private:
    engine::WeakRef<engine::Image> m_Image;
    engine::WeakRef<engine::Text> m_NumTxt;
    std::shared_ptr<BagItemVo> m_Vo;
    int m_PileNum = 0;
    int m_State = 0;
};

}  // namespace lockwyn
