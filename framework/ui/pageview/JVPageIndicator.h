#pragma once
// One dot per page of a paged view, centred in a row on the indicator; the current page's dot
// shows `selectedState`, the others `defaultState`. When interactive, tapping a dot shows its
// page. Calling Build again (a second Init of the view) replaces the dots it made before.
#include <memory>
#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Material.h"

namespace engine {
class RectTransform;
}

namespace Jova {

class IJVPage;

class JVPageIndicator : public engine::Behaviour {
public:
    const char* TypeName() const override { return "JVPageIndicator"; }

    void Build(int count);
    void ShowPage(int pageIndex);
    // The paged view the dots drive (a component, or null).
    void iPage(IJVPage* page);

    std::shared_ptr<engine::Sprite> defaultState;
    std::shared_ptr<engine::Sprite> selectedState;
    bool interactive = true;
    float space = 0;
    std::shared_ptr<engine::Material> material;

    float pageItemWidth() const { return m_PageItemWidth; }
    float pageItemHeight() const { return m_PageItemHeight; }
    int prevPage() const { return m_prevPage; }

    static void describe(engine::TypeBuilder<JVPageIndicator>& b);

private:
    void OnPageItemClick(engine::GameObject* go, engine::PointerEventData& eventData);
    void removeItems();

    float m_PageItemWidth = 0;
    float m_PageItemHeight = 0;
    int m_prevPage = 0;
    engine::WeakRef<engine::RectTransform> m_layer;
    engine::WeakRef<engine::Component> m_IPage;
    // The dots made by Build, so that the next Build removes exactly these.
    std::vector<engine::WeakRef<engine::GameObject>> m_Items;
};

}  // namespace Jova
