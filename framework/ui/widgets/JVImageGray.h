#pragma once
// Turns the image on its object grey (and back) through the grey switch of its material.
#include <memory>

#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiInterfaces.h"

namespace Jova {

class JVImageGray : public engine::Component, public engine::IMaterialModifier {
public:
    const char* TypeName() const override { return "JVImageGray"; }

    bool IsGray() const { return m_IsGray; }
    void SetIsGray(bool value);

    // The UI system asks whenever it works out the image's material: the grey state is put on
    // the material, which is answered unchanged otherwise.
    std::shared_ptr<engine::Material> GetModifiedMaterial(std::shared_ptr<engine::Material> baseMaterial) override;

    const std::shared_ptr<engine::Material>& material() const { return m_Material; }

    static void describe(engine::TypeBuilder<JVImageGray>& b);

protected:
    void Awake() override;

private:
    void applyGray();

    bool m_IsGray = false;
    engine::WeakRef<engine::Image> m_image;
    std::shared_ptr<engine::Material> m_Material;
};

}  // namespace Jova
