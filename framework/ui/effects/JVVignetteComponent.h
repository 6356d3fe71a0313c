#pragma once
// A vignette over what a camera shows: after the frame is drawn (scene and UI), the screen is
// shaded with a colour outside a clear circle around a world point (JVVignetteShader draws it).
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/RenderSystem.h"

namespace engine {
class Camera;
class Material;
class RenderContext;
}  // namespace engine

namespace Jova {

class JVVignetteComponent : public engine::Behaviour {
public:
    static constexpr float MinIntensity = -0.01f;
    static constexpr float MaxIntensity = 1.5f;

    ~JVVignetteComponent() override;
    const char* TypeName() const override { return "JVVignetteComponent"; }

    float Intensity() const { return m_Intensity; }
    void SetIntensity(float value);
    engine::Vector2 CenterPos() const { return m_CenterPos; }
    void SetCenterPos(engine::Vector2 world) { m_CenterPos = world; }
    engine::Color color() const { return m_Color; }
    void SetColor(engine::Color c) { m_Color = c; }
    float smooth() const { return m_Smooth; }
    void SetSmooth(float s) { m_Smooth = s; }

    // The centre in the last drawn image's 0..1 coordinates (origin bottom left).
    engine::Vector2 uvPos() const { return m_uvPos; }
    engine::Camera* camera() const;
    const std::shared_ptr<engine::Material>& material() const { return m_Material; }

    // The effect's step after the camera has drawn: parameters to the material, then its pass.
    void OnRenderImage(engine::RenderContext& ctx);

    static void describe(engine::TypeBuilder<JVVignetteComponent>& b);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::WeakRef<engine::Camera> m_Camera;
    std::shared_ptr<engine::Material> m_Material;
    engine::Color m_Color{0, 0, 0, 1};
    engine::Vector2 m_CenterPos;
    float m_Intensity = 1;
    float m_Smooth = 0.01f;
    engine::Vector2 m_uvPos;
    engine::RenderSystem::PassId m_Pass = 0;
};

}  // namespace Jova
