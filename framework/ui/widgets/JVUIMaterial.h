#pragma once
// The framework's UI material "JovaUI/Default": the engine's UI drawing with a grey switch
// (the engine renderer draws a graphic in grey while the material has Material::kGreyKeyword).
// JVButtonScale and JVImageGray use the same keyword.
#include <memory>

#include "engine/ui/Material.h"

namespace engine {
class Image;
}

namespace Jova::JVUIMaterial {

inline constexpr const char* kShaderName = "JovaUI/Default";
inline constexpr const char* kGreyKeyword = engine::Material::kGreyKeyword;

// A new material of the framework's UI shader.
std::shared_ptr<engine::Material> Create();
void SetGrey(engine::Material& material, bool grey);
bool IsGrey(const engine::Material& material);
// The image's own material. An image that still draws with the engine's shared default
// material gets a new one first, so greying it cannot grey every other graphic.
std::shared_ptr<engine::Material> OwnMaterial(engine::Image& image);

}  // namespace Jova::JVUIMaterial
