/*
 * Copies a template into the scene by running one TemplateTreeBuilder over it, then resolves
 * references, switches the copy on and reports errors.
 */
#include "engine/scene/TemplateInstantiate.h"

#include "engine/content/ContentErrors.h"
#include "engine/resource/Resources.h"
#include "engine/scene/TemplateTreeBuilder.h"

namespace engine {

GameObject* Instantiate(const ObjectTemplate& tpl, Transform* parent) {
    // BuildTemplate reads the template through its own context; this one receives the limit
    // errors.
    JsonReadContext ctx(tpl.file());
    ctx.SetQuiet(true);
    TemplateTreeBuilder builder(ctx);
    GameObject* root = builder.BuildTemplate(tpl, parent, tpl.name());
    builder.Finish(true);
    ReportContentErrors(ctx);
    return root;
}

GameObject* Instantiate(const std::shared_ptr<const ObjectTemplate>& tpl, Transform* parent) {
    return tpl ? Instantiate(*tpl, parent) : nullptr;
}

GameObject* InstantiateResource(const std::string& path, Transform* parent) {
    return Instantiate(Resources::Load<ObjectTemplate>(path), parent);
}

}  // namespace engine
