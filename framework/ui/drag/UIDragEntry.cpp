#include "framework/ui/drag/UIDragEntry.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Jova {

void UIDragEntry::MovePosition(engine::Camera* camera, engine::Vector3 mousePosition) {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform().parent());
    if (!parent) return;  // not under a rect: there is no plane to follow the pointer in
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {mousePosition.x, mousePosition.y},
                                                                          camera, local))
        return;
    m_Pos = local;
    transform().SetLocalPosition({m_Pos.x, m_Pos.y, 0});
}

}  // namespace Jova
