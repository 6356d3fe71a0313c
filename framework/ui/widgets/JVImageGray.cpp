/*
 * Keeps the grey keyword of an image's material in step with m_IsGray. Changes go through
 * applyGray, while GetModifiedMaterial puts the state on again when the image comes with another
 * material.
 */
#include "framework/ui/widgets/JVImageGray.h"

#include "engine/object/GameObject.h"
#include "framework/ui/widgets/JVUIMaterial.h"

namespace Jova {

void JVImageGray::Awake() {
    if (!m_image.Get()) {
        m_image = engine::WeakRef<engine::Image>(gameObject().GetComponent<engine::Image>());
        if (engine::Image* img = m_image.Get()) img->SetMaterial(JVUIMaterial::Create());
    }
    // After this m_Material is not the shared default, so applyGray may change it.
    if (engine::Image* img = m_image.Get()) m_Material = JVUIMaterial::OwnMaterial(*img);
    applyGray();
}

void JVImageGray::SetIsGray(bool value) {
    if (value == m_IsGray) return;
    m_IsGray = value;
    applyGray();
}

std::shared_ptr<engine::Material> JVImageGray::GetModifiedMaterial(std::shared_ptr<engine::Material> baseMaterial) {
    // Never the engine's shared default: greying it would grey every graphic that uses it.
    if (baseMaterial && baseMaterial != engine::Material::DefaultUI()) {
        // The keyword is set on this very material, not on a copy, so whatever else draws with it
        // changes too.
        m_Material = baseMaterial;
        if (m_image.Get()) JVUIMaterial::SetGrey(*m_Material, m_IsGray);
    }
    return baseMaterial;
}

void JVImageGray::applyGray() {
    engine::Image* img = m_image.Get();
    if (!img || !m_Material) return;
    JVUIMaterial::SetGrey(*m_Material, m_IsGray);
    img->SetMaterialDirty();
}

void JVImageGray::describe(engine::TypeBuilder<JVImageGray>& b) {
    b.Name("JVImageGray");
    b.Field("m_IsGray", &JVImageGray::m_IsGray);
    b.Field("m_image", &JVImageGray::m_image);
}

}  // namespace Jova
