#pragma once
// Components that want trigger notices implement this beside their component base:
//
//   class DragTrigger : public engine::Behaviour, public engine::ITriggerHandler2D {
//       void OnTriggerEnter2D(engine::Collider2D& other) override;
//   };
//
// When two colliders start to overlap and at least one is a trigger (and at least one belongs to
// a dynamic or kinematic body), every enabled component on BOTH objects that implements this
// hears OnTriggerEnter2D once with the other collider, and OnTriggerExit2D once when they part.
// The object of a collider's attached body hears them too, when it is another object.
// Disabling or destroying a collider ends its overlaps with an exit notice.
namespace engine {

class Collider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
