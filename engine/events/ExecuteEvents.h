#pragma once
// Sends an event to the handlers of one type on an object, or on the nearest object up its
// parent chain that has one. Handlers are the object's live, enabled components.
#include <vector>

#include "engine/events/EventHandlers.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace ExecuteEvents {

template <class T>
using EventFunction = void (*)(T& handler, BaseEventData& eventData);

// The object's enabled handlers of type T, in component order.
template <class T>
void GetEventList(GameObject& go, std::vector<T*>& out) {
    if (go.IsDestroyed() || !go.activeInHierarchy()) return;
    for (int i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<T*>(c)) out.push_back(h);
    }
}

template <class T>
bool CanHandleEvent(GameObject* go) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (c->isActiveAndEnabled() && dynamic_cast<T*>(c)) return true;
    }
    return false;
}

// Calls `fn` on every handler of type T on `target`; true when there was one. A handler may
// destroy or disable the others: each is checked again before its call.
template <class T>
bool Execute(GameObject* target, BaseEventData& eventData, EventFunction<T> fn) {
    if (!target) return false;
    std::vector<T*> found;
    GetEventList<T>(*target, found);
    if (found.empty()) return false;
    std::vector<WeakRef<Component>> handlers;
    handlers.reserve(found.size());
    for (T* h : found) handlers.emplace_back(dynamic_cast<Component*>(h));
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<T*>(c)) fn(*h, eventData);
    }
    return true;
}

// The object itself or its nearest parent that has a handler of type T.
template <class T>
GameObject* GetEventHandler(GameObject* root) {
    if (!root) return nullptr;
    for (Transform* t = &root->transform(); t; t = t->parent())
        if (CanHandleEvent<T>(&t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Executes on the first object up the parent chain that handles T; answers it (or null).
template <class T>
GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& eventData, EventFunction<T> fn) {
    if (!root) return nullptr;
    std::vector<WeakRef<GameObject>> chain;
    for (Transform* t = &root->transform(); t; t = t->parent()) chain.emplace_back(&t->gameObject());
    for (auto& ref : chain) {
        GameObject* go = ref.Get();
        if (!go) continue;
        if (Execute<T>(go, eventData, fn)) return go;
    }
    return nullptr;
}

// The standard functions, one per handler type.
void pointerEnterHandler(IPointerEnterHandler& h, BaseEventData& d);
void pointerExitHandler(IPointerExitHandler& h, BaseEventData& d);
void pointerDownHandler(IPointerDownHandler& h, BaseEventData& d);
void pointerUpHandler(IPointerUpHandler& h, BaseEventData& d);
void pointerClickHandler(IPointerClickHandler& h, BaseEventData& d);
void initializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d);
void beginDragHandler(IBeginDragHandler& h, BaseEventData& d);
void dragHandler(IDragHandler& h, BaseEventData& d);
void endDragHandler(IEndDragHandler& h, BaseEventData& d);
void dropHandler(IDropHandler& h, BaseEventData& d);
void scrollHandler(IScrollHandler& h, BaseEventData& d);
void updateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& d);
void selectHandler(ISelectHandler& h, BaseEventData& d);
void deselectHandler(IDeselectHandler& h, BaseEventData& d);
void moveHandler(IMoveHandler& h, BaseEventData& d);
void submitHandler(ISubmitHandler& h, BaseEventData& d);
void cancelHandler(ICancelHandler& h, BaseEventData& d);

}  // namespace ExecuteEvents

}  // namespace engine
