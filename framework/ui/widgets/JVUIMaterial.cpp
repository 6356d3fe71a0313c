/*
 * Creates the framework's UI material and switches its grey keyword.
 */
#include "framework/ui/widgets/JVUIMaterial.h"

#include "engine/ui/Image.h"

namespace Jova::JVUIMaterial {

std::shared_ptr<engine::Material> Create() {
    auto material = engine::Material::Create(kShaderName);
    material->name = kShaderName;
    return material;
}

void SetGrey(engine::Material& material, bool grey) { material.SetKeyword(kGreyKeyword, grey); }

bool IsGrey(const engine::Material& material) { return material.IsKeywordEnabled(kGreyKeyword); }

std::shared_ptr<engine::Material> OwnMaterial(engine::Image& image) {
    std::shared_ptr<engine::Material> material = image.material();
    // A missing material is treated like the shared default. The new one is set on the image, so
    // later calls return it instead of creating another.
    if (!material || material == engine::Material::DefaultUI()) {
        material = Create();
        image.SetMaterial(material);
    }
    return material;
}

}  // namespace Jova::JVUIMaterial
