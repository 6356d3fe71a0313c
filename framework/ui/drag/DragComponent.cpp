#include "framework/ui/drag/DragComponent.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "framework/ui/drag/DragManager.h"
#include "framework/ui/drag/IDrag.h"

namespace Jova {

IDrag* DragComponent::dragSource() const { return dynamic_cast<IDrag*>(m_IDrag.GetAlive()); }

void DragComponent::Start() {
    m_IDrag = engine::WeakRef<engine::Component>(dynamic_cast<engine::Component*>(gameObject().GetComponent<IDrag>()));
}

void DragComponent::startDrag() {
    IDrag* source = dragSource();
    if (!source) {
        engine::Log::Warning("DragComponent \"" + gameObject().Path() + "\": no component on the object can be dragged (IDrag)");
        return;
    }
    // A drag still running is replaced, not ended: its entry is the source's to clean up.
    DragManager::SP().StartDrag(source->StartDrag());
}

void DragComponent::describe(engine::TypeBuilder<DragComponent>& b) { b.Name("DragComponent"); }

}  // namespace Jova
