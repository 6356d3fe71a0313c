#pragma once
// The guide: a static page of instructions on its own UI layer. Its content and close control
// live in its template.
#include "framework/ui/JVUIBaseView.h"

namespace lockwyn {

class GuidePanel : public Jova::JVUIBaseView {
public:
    const char* TypeName() const override { return "GuidePanel"; }

    static void describe(engine::TypeBuilder<GuidePanel>& b);
};

}  // namespace lockwyn
