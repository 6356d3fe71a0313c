#pragma once
// Where an event goes: this FSM, the FSMs of a scene object (optionally its children too), one
// named FSM on a scene object, or every FSM.
#include <string>

#include "engine/fsm/Params.h"
#include "engine/object/GameObject.h"

namespace engine::fsm {

enum class EventTargetKind { Self, GameObject, GameObjectFsm, Broadcast };

struct EventTarget {
    EventTargetKind kind = EventTargetKind::Self;
    WeakRef<engine::GameObject> object;
    std::string fsmName;
    bool sendToChildren = false;
    bool excludeSelf = false;

    static EventTarget Self() { return {}; }
    static EventTarget FsmsOf(const engine::GameObject* go, bool children = false) {
        return {EventTargetKind::GameObject, WeakRef<engine::GameObject>(go), {}, children, false};
    }
    static EventTarget NamedFsm(const engine::GameObject* go, std::string name) {
        return {EventTargetKind::GameObjectFsm, WeakRef<engine::GameObject>(go), std::move(name), false, false};
    }
    static EventTarget Broadcast(bool excludeSelf = false) {
        return {EventTargetKind::Broadcast, {}, {}, false, excludeSelf};
    }
};

// The event-target parameter as graphs write it:
//   "self" | "broadcast"
//   {"target": "gameObject", "gameObject": <owner or object>, "sendToChildren": false}
//   {"target": "fsm", "gameObject": <owner or object>, "fsmName": "Door"}
//   {"target": "broadcast", "excludeSelf": true}
struct FsmEventTarget {
    EventTargetKind kind = EventTargetKind::Self;
    FsmOwnerDefault gameObject;
    FsmString fsmName;
    bool sendToChildren = false;
    bool excludeSelf = false;

    // Reads the parameters now.
    EventTarget Resolve() const {
        EventTarget t;
        t.kind = kind;
        t.object = WeakRef<engine::GameObject>(gameObject.Value());
        t.fsmName = fsmName.Value();
        t.sendToChildren = sendToChildren;
        t.excludeSelf = excludeSelf;
        return t;
    }
};

}  // namespace engine::fsm
