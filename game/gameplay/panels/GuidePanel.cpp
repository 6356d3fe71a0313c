/*
 * Describes the guide view, which adds no fields to its base.
 */
#include "game/gameplay/panels/GuidePanel.h"

namespace lockwyn {

void GuidePanel::describe(engine::TypeBuilder<GuidePanel>& b) {
    b.Name("GuidePanel");
    b.Base<Jova::JVUIBaseView>();
}

}  // namespace lockwyn
