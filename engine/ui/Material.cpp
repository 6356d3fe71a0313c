/*
 * Creates one shared UI material on first use, so changing it affects every holder.
 */
#include "engine/ui/Material.h"

namespace engine {

const std::shared_ptr<Material>& Material::DefaultUI() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("UI/Default");
        m->name = "Default UI Material";
        return m;
    }();
    return material;
}

}  // namespace engine
