/*
 * Filters the collider's enter and exit notices by object name before passing them to the subclass
 * hooks. Both directions use the same test.
 */
#include "game/gameplay/bag/LWItemDragTriggerBase.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace lockwyn {

bool LWItemDragTriggerBase::counts(const engine::GameObject& target) const {
    // Until SetBagItemVo has run, no contact counts.
    if (!m_BagItemVo) return false;
    const auto& names = m_BagItemVo->Triggers;
    // The whole name must match, case included; an empty list matches nothing.
    return std::find(names.begin(), names.end(), target.name()) != names.end();
}

void LWItemDragTriggerBase::OnTriggerEnter2D(engine::Collider2D& other) {
    if (counts(other.gameObject())) onTargetEnter(other.gameObject());
}

void LWItemDragTriggerBase::OnTriggerExit2D(engine::Collider2D& other) {
    if (counts(other.gameObject())) onTargetExit(other.gameObject());
}

void LWItemDragTriggerBase::describe(engine::TypeBuilder<LWItemDragTriggerBase>& b) { b.Name("LWItemDragTriggerBase"); }

}  // namespace lockwyn
