#pragma once
// A drag entry that is a UI element: its pivot follows the pointer in the plane of its parent
// rect, so it must be the direct child of a rect transform.
#include "framework/ui/drag/DragEntryComponent.h"

namespace Jova {

class UIDragEntry : public DragEntryComponent {
public:
    const char* TypeName() const override { return "UIDragEntry"; }

    void MovePosition(engine::Camera* camera, engine::Vector3 mousePosition) override;
    // The last local position MovePosition computed.
    engine::Vector2 pos() const { return m_Pos; }

    static void describe(engine::TypeBuilder<UIDragEntry>& b) { b.Name("UIDragEntry"); }

protected:
    engine::Vector2 m_Pos;
};

}  // namespace Jova
