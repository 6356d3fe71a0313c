/*
 * Draws a vignette through a post-effect pass that is registered while the component is enabled.
 * Start looks up the camera on the same object and creates the material; until both exist the pass
 * runs but draws nothing. On each run OnRenderImage projects the world centre into the image,
 * packs colour, centre and settings into the material and hands it to the shader class. Setters
 * therefore only store values, which show at the next drawn image.
 */
#include "framework/ui/effects/JVVignetteComponent.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Material.h"
#include "framework/ui/effects/JVVignetteShader.h"

namespace Jova {
namespace {

// Post effects after the UI; the vignette shades the whole image.
constexpr int kVignetteOrder = 100;

// This pair routes the serialized intensity through SetIntensity, so loaded data is clamped like a
// value set from code.
float ReadIntensity(const JVVignetteComponent& v) { return v.Intensity(); }
void WriteIntensity(JVVignetteComponent& v, const float& value) { v.SetIntensity(value); }

}  // namespace

JVVignetteComponent::~JVVignetteComponent() {
    if (m_Pass) engine::RenderSystem::RemovePass(m_Pass);
}

void JVVignetteComponent::SetIntensity(float value) { m_Intensity = std::clamp(value, MinIntensity, MaxIntensity); }

engine::Camera* JVVignetteComponent::camera() const { return m_Camera.GetAlive(); }

void JVVignetteComponent::Start() {
    m_Camera = engine::WeakRef<engine::Camera>(gameObject().GetComponent<engine::Camera>());
    m_Material = engine::Material::Create(JVVignetteShader::Name);
}

void JVVignetteComponent::OnEnable() {
    if (m_Pass) return;
    // The callback holds a weak reference, so a call after destruction finds null instead of a
    // dangling pointer.
    engine::WeakRef<JVVignetteComponent> self(this);
    m_Pass = engine::RenderSystem::AddPostEffect(kVignetteOrder, [self](engine::RenderContext& ctx) {
        if (JVVignetteComponent* v = self.GetAlive(); v && v->isActiveAndEnabled()) v->OnRenderImage(ctx);
    });
}

void JVVignetteComponent::OnDisable() {
    if (m_Pass) engine::RenderSystem::RemovePass(m_Pass);
    // Zero means no pass: it lets the next OnEnable register again and keeps the destructor from
    // removing the same id twice.
    m_Pass = 0;
}

void JVVignetteComponent::OnRenderImage(engine::RenderContext& ctx) {
    engine::Camera* cam = camera();
    if (!cam || !cam->isActiveAndEnabled() || !m_Material || ctx.width() <= 0 || ctx.height() <= 0) return;
    const engine::Vector3 screen = cam->WorldToScreenPoint({m_CenterPos.x, m_CenterPos.y, 0});
    // Pixels become fractions of the image: (250, 250) in a 1000 by 500 image gives (0.25, 0.5). A
    // centre off screen falls outside 0..1 and is passed on unclamped.
    m_uvPos = {screen.x / float(ctx.width()), screen.y / float(ctx.height())};
    // Four-float parameters travel as colours (r, g, b, a = x, y, z, w).
    m_Material->SetColor(JVVignetteShader::ColorProperty, m_Color);
    m_Material->SetColor(JVVignetteShader::CenterProperty, {m_uvPos.x, m_uvPos.y, 0, 0});
    m_Material->SetColor(JVVignetteShader::SettingsProperty, {m_Intensity, m_Smooth, 0, 0});
    JVVignetteShader::DrawPass0(ctx, *m_Material);
}

void JVVignetteComponent::describe(engine::TypeBuilder<JVVignetteComponent>& b) {
    b.Name("JVVignetteComponent");
    b.Field("m_Color", &JVVignetteComponent::m_Color);
    b.Field("m_CenterPos", &JVVignetteComponent::m_CenterPos);
    b.Property<float>("m_Intensity", &ReadIntensity, &WriteIntensity);
    b.Field("m_Smooth", &JVVignetteComponent::m_Smooth);
}

}  // namespace Jova
