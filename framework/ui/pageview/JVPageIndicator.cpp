/*
 * Builds a centred row of dots, one per page, and marks the current one by swapping sprites. Build
 * creates the dots as children, and ShowPage moves the mark using the child index as the page
 * number. A click on a dot only asks the attached page view to show that page; the mark moves when
 * ShowPage is called on this indicator.
 */
#include "framework/ui/pageview/JVPageIndicator.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/ui/pageview/IJVPage.h"
#include "framework/ui/widgets/JVEventTriggerListener.h"

namespace Jova {
namespace {

const char* const kPageItemName = "PageItem";

// In data the dots' material is its shader's name ("" for none).
std::string GetMaterialShader(const JVPageIndicator& p) { return p.material ? p.material->shaderName() : ""; }
void SetMaterialShader(JVPageIndicator& p, const std::string& shader) {
    p.material = shader.empty() ? nullptr : engine::Material::Create(shader);
}

}  // namespace

// The page is held weakly as a component, so a destroyed view reads as null. An IJVPage that is
// not also a component is stored as null, and clicks then do nothing.
void JVPageIndicator::iPage(IJVPage* page) {
    m_IPage = engine::WeakRef<engine::Component>(dynamic_cast<engine::Component*>(page));
}

void JVPageIndicator::removeItems() {
    for (auto& ref : m_Items) {
        engine::GameObject* item = ref.GetAlive();
        if (!item) continue;
        // Off the row at once, so the new dots take the child indices from 0; freed at the
        // end of the frame.
        item->SetActive(false);
        item->transform().SetParent(nullptr, false);
        engine::Destroy(item);
    }
    m_Items.clear();
}

// Without both sprites the existing dots stay as they are. A count of 0 just clears the row.
void JVPageIndicator::Build(int count) {
    if (!defaultState || !selectedState) return;
    removeItems();
    const engine::Vector2 size = defaultState->size() * 100.0f;
    m_PageItemWidth = size.x;
    m_PageItemHeight = size.y;
    const float step = m_PageItemWidth + space;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = engine::GameObject::Create(kPageItemName, &transform(), true);
        auto& image = go.AddComponent<engine::Image>();
        if (interactive)
            JVEventTriggerListener::Get(go).OnClick +=
                JVEventTriggerListener::VoidDelegate1::Of<&JVPageIndicator::OnPageItemClick>(this);
        // The remembered page survives a rebuild, so its dot is marked again without a call to
        // ShowPage.
        image.SetSprite(i == m_prevPage ? selectedState : defaultState);
        if (material) image.SetMaterial(material);
        auto& rt = static_cast<engine::RectTransform&>(go.transform());
        rt.SetSizeDelta(size);
        rt.SetLocalScale({1, 1, 1});
        // Centres the row on the parent's anchor: three dots with a step of 30 land at -30, 0 and
        // 30.
        rt.SetAnchoredPosition({step * float(i) - step * float(count - 1) * 0.5f, 0});
        m_Items.emplace_back(&go);
    }
}

// An index without a dot, such as -1, clears the old mark and is still remembered; a later Build
// with enough dots will mark it.
void JVPageIndicator::ShowPage(int pageIndex) {
    if (pageIndex == m_prevPage) return;
    auto setSprite = [this](int childIndex, const std::shared_ptr<engine::Sprite>& sprite) {
        // Indices are checked against all children, not m_Items, so the dots must stay the first
        // children and in order.
        if (childIndex < 0 || childIndex >= transform().childCount()) return;
        if (auto* image = transform().GetChild(childIndex)->gameObject().GetComponent<engine::Image>())
            image->SetSprite(sprite);
    };
    setSprite(m_prevPage, defaultState);
    setSprite(pageIndex, selectedState);
    m_prevPage = pageIndex;
}

void JVPageIndicator::OnPageItemClick(engine::GameObject* go, engine::PointerEventData&) {
    auto* page = dynamic_cast<IJVPage*>(m_IPage.GetAlive());
    // Clicks are ignored while more than one finger touches the screen.
    if (!page || !go || engine::Input::touchCount() > 1) return;
    page->ShowPage(go->transform().GetSiblingIndex());
}

void JVPageIndicator::describe(engine::TypeBuilder<JVPageIndicator>& b) {
    b.Name("JVPageIndicator");
    b.Field("defaultState", &JVPageIndicator::defaultState);
    b.Field("selectedState", &JVPageIndicator::selectedState);
    b.Field("interactive", &JVPageIndicator::interactive);
    b.Field("space", &JVPageIndicator::space);
    b.Property<std::string>("material", &GetMaterialShader, &SetMaterialShader);
    b.Field("m_layer", &JVPageIndicator::m_layer);
}

}  // namespace Jova
