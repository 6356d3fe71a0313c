/*
 * Insets a rect transform by the screen's unsafe margins, once. Start stores the rect and launches
 * a routine, which waits a frame and then calls Fit with the director's UI scale.
 */
#include "framework/ui/widgets/JVLayoutSafeArea.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Screen.h"
#include "framework/core/JVDirector.h"

namespace Jova {

void JVLayoutSafeArea::Start() {
    m_RectTransform = engine::WeakRef<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    if (!m_RectTransform.Get()) {
        engine::Log::Warning("JVLayoutSafeArea on \"" + gameObject().Path() + "\" needs a rect transform");
        return;
    }
    StartRoutine(fitNextFrame());
}

engine::Routine JVLayoutSafeArea::fitNextFrame() {
    co_await engine::NextFrame();
    // The reference is weak and a frame has passed, so the rect may be gone by now.
    engine::RectTransform* rect = m_RectTransform.Get();
    if (!rect) co_return;
    const JVDirector* director = JVDirector::SP();
    Fit(*rect, director ? director->UIScale() : 1.0f);
}

void JVLayoutSafeArea::Fit(engine::RectTransform& rect, float s) {
    const engine::Rect area = engine::Screen::safeArea();
    const auto W = static_cast<float>(engine::Screen::width());
    const auto H = static_cast<float>(engine::Screen::height());
    const engine::Vector3 p = rect.localPosition();
    rect.SetOffsetMin({s * area.x, s * area.y});
    // The right and top margins are what the area leaves over, negated to pull inwards. With W =
    // 1000, area.x = 50, area.width = 900 and s = 2, the left offset is 100 and the right one
    // -100.
    rect.SetOffsetMax({-s * (W - area.x - area.width), -s * (H - area.y - area.height)});
    rect.SetLocalPosition(p);
}

void JVLayoutSafeArea::describe(engine::TypeBuilder<JVLayoutSafeArea>& b) { b.Name("JVLayoutSafeArea"); }

}  // namespace Jova
