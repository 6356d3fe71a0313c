#pragma once
// Base of the drag sources. Before its first frame it finds the component on its own object
// that implements IDrag; startDrag asks that one for the drag and hands it to the drag manager.
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace Jova {

class IDrag;

class DragComponent : public engine::Behaviour {
public:
    const char* TypeName() const override { return "DragComponent"; }

    IDrag* dragSource() const;

    static void describe(engine::TypeBuilder<DragComponent>& b);

protected:
    void Start() override;
    virtual void startDrag();

    engine::WeakRef<engine::Component> m_IDrag;
};

}  // namespace Jova
