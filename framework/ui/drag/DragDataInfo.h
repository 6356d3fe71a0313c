#pragma once
// One drag: the entry that follows the pointer and the payload, which the framework carries
// without looking inside (the bag puts its item record there). Made by the IDrag that starts
// the drag; the drag manager holds it until the drag ends.
#include "engine/object/Object.h"
#include "framework/core/JVEventArgs.h"

namespace Jova {

class DragEntryComponent;

class DragDataInfo {
public:
    engine::WeakRef<DragEntryComponent> DragEntry;
    // Any value: a number, a text, a scene object or a shared record (JVEventArg's kinds).
    JVEventArg Data;
};

}  // namespace Jova
