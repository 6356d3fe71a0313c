/*
 * Keeps the page asked for in m_currentPage and the content position that shows it in m_end. Init
 * and GotoPage set the two together, and LateUpdate moves the content toward m_end while
 * _enableUpdate is set. A drag suspends that easing through m_drag; its release picks a
 * neighbouring page or none, and the easing goes on from where the content was left. Init must
 * have run, called directly or by the first PostLayout rebuild, before another page can be shown,
 * since m_totalPage starts at 0.
 */
#include "framework/ui/pageview/JVPageView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/pageview/JVPageIndicator.h"

namespace Jova {
namespace {

// A flick is a quick release far enough from the press.
constexpr float kFlickDistance = 50.0f;
constexpr float kFlickSeconds = 0.2f;
// The least travel along the axis that gives a flick its direction.
constexpr float kFlickDirection = 0.5f;
// Closer than this to its page, the content snaps onto it.
constexpr float kSettleDistance = 1.0f;

bool IsPrimary(const engine::PointerEventData& e) { return e.button == engine::PointerEventData::InputButton::Left; }

}  // namespace

JVPageIndicator* JVPageView::pageIndicator() const { return m_pageIndicator.GetAlive(); }
void JVPageView::SetPageIndicator(JVPageIndicator* indicator) { m_pageIndicator = engine::WeakRef<JVPageIndicator>(indicator); }

bool JVPageView::hasRaycastGraphic() const {
    auto* g = gameObject().GetComponent<engine::Graphic>();
    return g && g->raycastTarget();
}

// A mouse drag passes too, as it adds no touches to the count.
bool JVPageView::oneTouchAtMost() const { return engine::Input::touchCount() <= 1; }

// A child at (600, 0) gives (-600, 0). An index out of range, or a child without a RectTransform,
// gives the zero vector.
engine::Vector2 JVPageView::pagePosition(int index) const {
    engine::RectTransform* c = content();
    if (!c || index < 0 || index >= c->childCount()) return {};
    auto* page = dynamic_cast<engine::RectTransform*>(c->GetChild(index));
    if (!page) return {};
    return page->anchoredPosition() * -1.0f;
}

void JVPageView::putContent(engine::Vector2 position) {
    if (engine::RectTransform* c = content()) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

JVPageView* JVPageView::Init(int page) {
    engine::RectTransform* c = content();
    if (!c || c->childCount() == 0) {
        // Without pages there is nothing to lay out; leave the view as it is.
        engine::Log::Error("JVPageView \"" + gameObject().Path() + "\": the scroll content has no pages");
        m_totalPage = 0;
        m_currentPage = 0;
        return this;
    }
    c->SetPivot(isHorizontalView() ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 1});
    // This is the last index, not the count: three children give 2, so Init(7) ends up on page 2.
    m_totalPage = c->childCount() - 1;
    page = std::clamp(page, 0, m_totalPage);
    m_currentPage = page;
    m_end = pagePosition(page);
    putContent(m_end);
    if (JVPageIndicator* indicator = pageIndicator()) {
        // The dots must exist before one can be selected, so Build comes before ShowPage.
        // onPageChange is not raised by Init; whoever shows the page number has to read it
        // separately.
        indicator->iPage(this);
        indicator->Build(m_totalPage + 1);
        indicator->ShowPage(page);
    }
    return this;
}

void JVPageView::GotoPage(int pageIndex, bool anim) {
    // This ends a drag in progress even if the page turns out to be the current one or out of
    // range; the release that follows is then ignored by OnEndDrag.
    m_drag = false;
    if (pageIndex == m_currentPage) return;
    if (pageIndex < 0 || pageIndex > m_totalPage) {
        engine::Log::Warning("JVPageView \"" + gameObject().Path() + "\": no page " + std::to_string(pageIndex) +
                             " (pages 0.." + std::to_string(m_totalPage) + ")");
        return;
    }
    // The new page and target are stored before onPageChange is raised, so listeners already read
    // the new currentPage, while the content still stands at its old position.
    m_currentPage = pageIndex;
    m_end = pagePosition(pageIndex);
    _enableUpdate = true;
    onPageChange.Invoke();
    if (JVPageIndicator* indicator = pageIndicator()) indicator->ShowPage(pageIndex);
    // A jump leaves nothing for LateUpdate to do, so onScrollOver is not raised for it.
    if (!anim) {
        _enableUpdate = false;
        putContent(m_end);
    }
}

void JVPageView::NextPage() {
    if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

void JVPageView::PrevPage() {
    if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

void JVPageView::Rebuild(engine::CanvasUpdate executing) {
    // Page positions are read from the children, so Init has to wait until layout has placed them.
    // The flag is cleared first, which makes this a one-time step.
    if (executing != engine::CanvasUpdate::PostLayout) return;
    ScrollRect::Rebuild(executing);
    if (autoInit) {
        autoInit = false;
        Init(0);
    }
}

void JVPageView::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!oneTouchAtMost() || !hasRaycastGraphic() || !IsPrimary(eventData)) return;
    m_drag = true;
    _enableUpdate = true;
    m_isIn = true;
    // Position and time at the start are what OnEndDrag measures the travel and the flick against.
    if (engine::RectTransform* c = content()) m_contentPos = c->anchoredPosition();
    m_dragTime = engine::Time::unscaledTime();
    ScrollRect::OnBeginDrag(eventData);
}

void JVPageView::OnDrag(engine::PointerEventData& eventData) {
    if (!oneTouchAtMost()) return;
    // m_isIn is set again only by OnBeginDrag, so with dragEnableOutSide off, a pointer that
    // leaves and comes back does not resume the same drag.
    if (!dragEnableOutSide && !m_isIn) return;
    // A copy is kept because a loss of focus brings no event data of its own to end the drag with.
    m_dragEventData = eventData;
    if (hasRaycastGraphic()) ScrollRect::OnDrag(eventData);
}

void JVPageView::OnEndDrag(engine::PointerEventData& eventData) {
    // Reached from the end of a drag, from pointer up and from a loss of focus; m_drag lets only
    // the first of them through.
    if (!hasRaycastGraphic() || !IsPrimary(eventData) || !m_drag) return;
    m_drag = false;
    ScrollRect::OnEndDrag(eventData);

    const bool horizontalView = isHorizontalView();
    int step = 0;  // +1 next page, -1 previous page
    const engine::Vector2 moved = eventData.position - eventData.pressPosition;
    // 80 units in 0.1 s is a flick; the same 80 units in 0.5 s is judged by the distance rule
    // below. A flick that runs almost wholly across the axis turns no page.
    const bool flick = moved.Length() > kFlickDistance && engine::Time::unscaledTime() - m_dragTime < kFlickSeconds;
    if (flick) {
        const float d = axisOf(moved);
        // Horizontally the pointer moving right shows the page on the left; vertically the
        // pointer moving up shows the page below.
        if (d >= kFlickDirection) step = horizontalView ? -1 : 1;
        else if (d <= -kFlickDirection) step = horizontalView ? 1 : -1;
    } else if (engine::RectTransform* c = content()) {
        // With a sizeDelta of 600 along a horizontal axis, half is 300: content moved from 0 to
        // -320 gives step 1, the next page, and -200 gives no step.
        const float travelled = axisOf(c->anchoredPosition() - m_contentPos);
        engine::RectTransform* view = viewRect();
        const float half = view ? axisOf(view->sizeDelta()) * 0.5f : 0.0f;
        if (travelled > half) step = horizontalView ? -1 : 1;
        else if (travelled < -half) step = horizontalView ? 1 : -1;
    }
    // Without a step m_end is unchanged and _enableUpdate is still set from OnBeginDrag, which is
    // what brings the content back.
    if (step > 0 && m_currentPage < m_totalPage) GotoPage(m_currentPage + 1, true);
    else if (step < 0 && m_currentPage > 0) GotoPage(m_currentPage - 1, true);
    // Otherwise the content eases back onto the current page.
}

// Left empty so that the scroll wheel cannot move the content off its page.
void JVPageView::OnScroll(engine::PointerEventData&) {}

void JVPageView::OnPointerUp(engine::PointerEventData& eventData) { OnEndDrag(eventData); }

void JVPageView::OnPointerExit(engine::PointerEventData&) { m_isIn = false; }

void JVPageView::OnApplicationFocus(bool focus) {
    if (focus) return;
    m_isIn = false;
    // The drag ends as if released at its last known position. The stored event may be from an
    // earlier, finished drag; m_drag is false then and OnEndDrag does nothing.
    if (m_dragEventData) {
        engine::PointerEventData last = *m_dragEventData;
        OnEndDrag(last);
    }
}

void JVPageView::OnEnable() {
    ScrollRect::OnEnable();
    // An id of 0 means not hooked, which prevents a second registration. The handler captures a
    // bare this, so OnDisable has to remove it.
    if (!m_FocusHook) m_FocusHook = engine::Application::OnFocus().Add([this](bool f) { OnApplicationFocus(f); });
}

void JVPageView::OnDisable() {
    if (m_FocusHook) {
        engine::Application::OnFocus().Remove(m_FocusHook);
        m_FocusHook = 0;
    }
    ScrollRect::OnDisable();
}

void JVPageView::LateUpdate() {
    if (m_drag) {
        ScrollRect::LateUpdate();
        return;
    }
    if (!_enableUpdate) return;
    engine::RectTransform* c = content();
    if (!c) return;
    const engine::Vector2 at = c->anchoredPosition();
    // With pageDamp 0.2, a distance of 100 becomes 80, then 64, and so on per frame. It would only
    // approach zero, hence the snap at the settle distance.
    if (std::fabs(axisOf(at) - axisOf(m_end)) > kSettleDistance) {
        putContent(engine::Vector2::Lerp(at, m_end, pageDamp));
    } else {
        putContent(m_end);
        // Cleared before the event, so a listener that calls GotoPage starts a new move that stays
        // switched on.
        _enableUpdate = false;
        onScrollOver.Invoke();
    }
}

void JVPageView::describe(engine::TypeBuilder<JVPageView>& b) {
    b.Name("JVPageView");
    b.Base<engine::ScrollRect>();
    b.Field("pageIndicator", &JVPageView::m_pageIndicator);
    b.Field("pageDamp", &JVPageView::pageDamp);
    b.Field("dragEnableOutSide", &JVPageView::dragEnableOutSide);
    b.Field("autoInit", &JVPageView::autoInit);
    b.Field("onScrollOver", &JVPageView::onScrollOver);
    b.Field("onPageChange", &JVPageView::onPageChange);
}

}  // namespace Jova
