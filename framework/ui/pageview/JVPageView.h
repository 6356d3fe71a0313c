#pragma once
// A scroll view turned into pages: each direct child of the content is one page. A short
// flick or a drag past half the view moves to the neighbouring page, then the content eases
// onto it (a fraction of the remaining distance per frame). Outside a drag the scroll view's
// own inertia and elasticity do not run.
#include <optional>

#include "engine/core/Signal.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/PointerEventData.h"
#include "engine/math/Vector.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"
#include "framework/ui/pageview/IJVPage.h"

namespace Jova {

class JVPageIndicator;

class JVPageView : public engine::ScrollRect,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler,
                   public IJVPage {
public:
    const char* TypeName() const override { return "JVPageView"; }

    // Lays the view out on `page` (clamped to the pages there are) at once.
    JVPageView* Init(int page);
    void ShowPage(int index) override { GotoPage(index, true); }
    void GotoPage(int pageIndex, bool anim);
    void NextPage();
    void PrevPage();
    bool HasNextPage() const { return m_currentPage < m_totalPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }

    // Index of the last page (number of pages - 1).
    int totalPage() const { return m_totalPage; }
    int currentPage() const { return m_currentPage; }

    JVPageIndicator* pageIndicator() const;
    void SetPageIndicator(JVPageIndicator* indicator);
    float pageDamp = 0.2f;
    bool dragEnableOutSide = true;
    bool autoInit = true;
    engine::UiEvent<> onScrollOver;
    engine::UiEvent<> onPageChange;

    void Rebuild(engine::CanvasUpdate executing) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnApplicationFocus(bool focus);

    static void describe(engine::TypeBuilder<JVPageView>& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool isHorizontalView() const { return horizontal(); }
    float axisOf(engine::Vector2 v) const { return isHorizontalView() ? v.x : v.y; }
    bool hasRaycastGraphic() const;
    bool oneTouchAtMost() const;
    // The content position that shows page `index` (the negated anchored position of that child).
    engine::Vector2 pagePosition(int index) const;
    void putContent(engine::Vector2 position);

    float m_dragTime = 0;
    bool m_drag = false;
    engine::Vector2 m_end;
    int m_totalPage = 0;
    int m_currentPage = 0;
    bool _enableUpdate = false;
    engine::Vector2 m_contentPos;
    std::optional<engine::PointerEventData> m_dragEventData;
    engine::WeakRef<JVPageIndicator> m_pageIndicator;
    bool m_isIn = false;
    engine::Signal<bool>::Id m_FocusHook = 0;
};

}  // namespace Jova
