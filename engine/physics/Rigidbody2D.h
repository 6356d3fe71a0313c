#pragma once
// A 2D body. Dynamic bodies are moved by the simulation and write their position and z rotation
// back to the transform; kinematic and static ones follow their transform (a kinematic body
// given a velocity moves by it and writes back too). Moving the transform of any body places
// it there at the next step.
#include <array>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumTraits<RigidbodyType2D> {
    static constexpr std::array<std::pair<const char*, RigidbodyType2D>, 3> names{
        {{"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}}};
};

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;
    const char* TypeName() const override { return "Rigidbody2D"; }

    RigidbodyType2D bodyType() const { return m_BodyType; }
    void SetBodyType(RigidbodyType2D type) { m_BodyType = type; }
    bool isKinematic() const { return m_BodyType == RigidbodyType2D::Kinematic; }

    float gravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale) { m_GravityScale = scale; }
    float mass() const { return m_Mass; }
    void SetMass(float mass);
    float drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag < 0 ? 0 : drag; }
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { m_AngularDrag = drag < 0 ? 0 : drag; }
    bool freezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool on) { m_FreezeRotation = on; }

    // World units per second; degrees per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // A force is applied over the next step (and then cleared); an impulse changes the velocity
    // at once. Forces added before the body exists (inactive object) are kept until it does.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The body's position as last simulated (the transform's when not yet simulated).
    Vector2 position() const;
    bool IsAwake() const;
    void WakeUp();

    static void describe(TypeBuilder<Rigidbody2D>& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
    float m_GravityScale = 1;
    float m_Mass = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    bool m_FreezeRotation = false;

    // Values waiting for the body to exist.
    Vector2 m_PendingVelocity{};
    float m_PendingAngularVelocity = 0;
    Vector2 m_PendingForce{};
    Vector2 m_PendingImpulse{};
    float m_PendingTorque = 0;

    b2Body* m_Body = nullptr;
    Vector2 m_WrittenPosition{};  // placement written back to the transform after the last step
    float m_WrittenAngle = 0;     // radians
    bool m_MassDirty = true;
    bool m_Registered = false;
};

}  // namespace engine
