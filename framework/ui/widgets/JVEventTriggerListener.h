#pragma once
// A per-object pointer listener that code subscribes to: click, down, enter, exit and up, each
// with the listener's object and the event data, for any button. It is also a raycast filter:
// while RaycasetValid is false the framework's 2D raycaster ignores the object and touches
// pass through it (state actions switch it on while they listen on an object).
//
//   auto& l = JVEventTriggerListener::Get(*door);
//   l.OnClick += JVEventTriggerListener::VoidDelegate1::Of<&LWPickUpItem::onClick>(this);
#include "engine/events/EventHandlers.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"
#include "framework/core/JVMulticast.h"
#include "framework/ui/input/IJVRaycastFilter.h"

namespace Jova {

class JVEventTriggerListener : public engine::Component,
                               public engine::IPointerClickHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler,
                               public engine::IPointerUpHandler,
                               public IJVRaycastFilter {
public:
    using VoidDelegate1 = JVDelegate<void(engine::GameObject* go, engine::PointerEventData& eventData)>;

    const char* TypeName() const override { return "JVEventTriggerListener"; }

    // The listener on `go`, added when it has none.
    static JVEventTriggerListener& Get(engine::GameObject& go);

    JVMulticast<void(engine::GameObject*, engine::PointerEventData&)> OnClick;
    JVMulticast<void(engine::GameObject*, engine::PointerEventData&)> OnDown;
    JVMulticast<void(engine::GameObject*, engine::PointerEventData&)> OnEnter;
    JVMulticast<void(engine::GameObject*, engine::PointerEventData&)> OnExit;
    JVMulticast<void(engine::GameObject*, engine::PointerEventData&)> OnUp;

    bool RaycasetValid = true;

    bool IsRaycastValid() override { return RaycasetValid; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void describe(engine::TypeBuilder<JVEventTriggerListener>& b);
};

}  // namespace Jova
