#pragma once
// Carries one payload at a time from a drag source to a drop target. While a drag runs, every
// frame moves its entry to the pointer; when touch 0 ends (or is cancelled) the one top-most
// object under that finger judges the drop, and the entry hears whether it was dropped.
// ForceDestroy cancels a running drag without asking any target.
//
// On a device without touch (a desktop window played with the mouse) the release of the left
// mouse button ends the drag the same way, under the mouse pointer; on a touch device the
// mouse never ends one.
#include <memory>

#include "framework/core/JVSingleton.h"

namespace engine {
class Camera;
class PointerEventData;
}  // namespace engine

namespace Jova {

class DragDataInfo;

class DragManager : public JVSingleton<DragManager> {
public:
    // Registers the per-frame step with the scheduler (once, at launch).
    void Init();
    bool IsInitialized() const { return m_Registered; }

    void StartDrag(std::shared_ptr<DragDataInfo> dragDataInfo) { m_DragDataInfo = std::move(dragDataInfo); }
    void ForceDestroy();

    // The running drag, or null.
    const std::shared_ptr<DragDataInfo>& CurrentDrag() const { return m_DragDataInfo; }
    bool IsDragging() const { return m_DragDataInfo != nullptr; }

private:
    friend class JVSingleton<DragManager>;
    DragManager() = default;

    // The per-frame step, run by the scheduler.
    void _onLoop(float dlt);

    void endDrag(int pointerId);
    void FindDropGo(int fingerId);
    static engine::PointerEventData* pointerData(int pointerId);
    static engine::Camera* mainCamera();

    std::shared_ptr<DragDataInfo> m_DragDataInfo;
    bool m_Registered = false;
};

}  // namespace Jova
