/*
 * Filters the base raycaster's hits before they reach the caller's list. The base class writes
 * into a scratch list, each hit object is asked for its filters, and accepted hits are appended in
 * their original order. Both scratch vectors are members, so their capacity is reused from call to
 * call.
 */
#include "framework/ui/input/JV2DRaycaster.h"

#include "engine/object/GameObject.h"

namespace Jova {

namespace {
constexpr int kDirectorRayIntersections = 32;
}

JV2DRaycaster::JV2DRaycaster() {
    m_RaycastResults.reserve(64);
    m_JVRaycastFilters.reserve(64);
}

void JV2DRaycaster::Raycast(engine::PointerEventData& eventData,
                            std::vector<engine::RaycastResult>& resultAppendList) {
    m_RaycastResults.clear();
    Physics2DRaycaster::Raycast(eventData, m_RaycastResults);
    for (engine::RaycastResult& hit : m_RaycastResults) {
        engine::GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        go->GetComponents<IJVRaycastFilter>(m_JVRaycastFilters);
        m_Count = static_cast<int>(m_JVRaycastFilters.size());
        // An object without filters is accepted outright; otherwise the loop stops at the first
        // filter that agrees, so later ones may not be asked.
        bool accepted = m_Count == 0;
        for (int i = 0; i < m_Count && !accepted; ++i) accepted = m_JVRaycastFilters[static_cast<std::size_t>(i)]->IsRaycastValid();
        m_JVRaycastFilters.clear();
        if (!accepted) continue;
        // The index is the hit's place in the list it is handed to.
        hit.index = static_cast<int>(resultAppendList.size());
        resultAppendList.push_back(hit);
    }
    m_Count = 0;
    m_RaycastResults.clear();
}

JV2DRaycaster& JV2DRaycaster::AddTo(engine::GameObject& cameraObject) {
    // An existing raycaster is returned as it is, keeping its own intersection limit.
    if (JV2DRaycaster* existing = cameraObject.GetComponent<JV2DRaycaster>()) return *existing;
    JV2DRaycaster& raycaster = cameraObject.AddComponent<JV2DRaycaster>();
    raycaster.SetMaxRayIntersections(kDirectorRayIntersections);
    return raycaster;
}

void JV2DRaycaster::describe(engine::TypeBuilder<JV2DRaycaster>& b) {
    b.Name("JV2DRaycaster");
    b.Base<engine::Physics2DRaycaster>();
}

}  // namespace Jova
