/*
 * Builds game objects from JSON entries, for scene files and object templates alike. Build makes a
 * plain object or, for an entry with "template", runs a nested builder over that template and
 * applies the entry's members on top. Objects are made switched off and their paths recorded, so
 * that Finish can resolve references between them before Activate switches them on. Nested
 * builders share one budget, which bounds the whole expansion, while each has its own context and
 * paths. The outermost builder collects the pending activations of the nested ones.
 */
#include "engine/scene/TemplateTreeBuilder.h"

#include <algorithm>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentLimits.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

bool IsTransformType(const std::string& type) { return type == "Transform" || type == "RectTransform"; }

}  // namespace

// The outermost builder counts in its own budget. The delegated constructor only binds a reference
// to m_OwnBudget, which isn't constructed yet at that point; top is set in the body, when the
// member exists.
TemplateTreeBuilder::TemplateTreeBuilder(JsonReadContext& ctx, std::vector<std::string> templateStack)
    : TemplateTreeBuilder(ctx, std::move(templateStack), m_OwnBudget) {
    m_OwnBudget.top = &m_Ctx;
}

TemplateTreeBuilder::TemplateTreeBuilder(JsonReadContext& ctx, std::vector<std::string> templateStack, Budget& budget)
    : m_Ctx(ctx), m_TemplateStack(std::move(templateStack)), m_Budget(budget) {
    // The resolver captures this, so the builder must stay in place until the context's fixups
    // have run. An unknown path or a destroyed object resolves to null.
    m_Ctx.SetObjectResolver([this](const std::string& path, const std::string&) -> Object* {
        auto it = m_Paths.find(path);
        if (it == m_Paths.end()) return nullptr;
        GameObject* go = it->second.Get();
        return go && !go->IsDestroyed() ? go : nullptr;
    });
}

GameObject* TemplateTreeBuilder::MakeObject(const std::string& name, Transform* parent, bool rect) {
    GameObject& go = GameObject::Create(name, parent, rect);
    // Built switched off; Finish switches it on once the whole file is read.
    if (go.activeInHierarchy()) {
        go.SetActive(false);
        m_Pending.push_back({WeakRef<GameObject>(&go), true});
    }
    return &go;
}

// For a pending object the wish is only recorded, since switching it on now would wake it before
// its references are set. Called twice, the last wish wins, so a placement's "active" overrides
// its template's. An object that isn't pending gets its own flag at once.
void TemplateTreeBuilder::SetActiveWhenDone(GameObject& go, bool active) {
    for (Pending& p : m_Pending)
        if (p.object.Get() == &go) {
            p.active = active;
            return;
        }
    go.SetActive(active);
}

void TemplateTreeBuilder::Register(const std::string& path, GameObject& go) {
    m_Paths.emplace(path, WeakRef<GameObject>(&go));  // the first of equal names wins
}

// Records a finished template tree under the outer file's paths, because the nested builder knew
// it only by paths starting at the template's root. A root placed at "Room/Lamp" with a child
// "Bulb" adds "Room/Lamp" and "Room/Lamp/Bulb".
void TemplateTreeBuilder::RegisterTree(const std::string& path, GameObject& go) {
    Register(path, go);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        RegisterTree(JoinPath(path, child.name()), child);
    }
}

// Reports each limit once per outermost build, however many entries hit it. The error goes to the
// outermost context, with the nested file and position added, because a nested context's own
// errors are reported only when FirstBuild() answers true.
void TemplateTreeBuilder::LimitError(bool& reported, const std::string& message) {
    if (reported) return;
    reported = true;
    if (m_Budget.top == &m_Ctx) m_Ctx.Error(message);
    else m_Budget.top->Error(message + " (in " + m_Ctx.file() + " at " + m_Ctx.Path() + ")");
}

bool TemplateTreeBuilder::Allowed(int depth) {
    const ContentLimits& limits = ContentLimits::Get();
    // A depth equal to the limit still passes.
    if (depth > limits.objectDepth) {
        LimitError(m_Budget.depthReported, "too deeply nested: more than " + std::to_string(limits.objectDepth) +
                                               " objects inside one another (contentLimits.objectDepth)");
        return false;
    }
    // Tested before the object is counted: with a limit of 3, the third object sees a count of 2
    // and passes, the fourth sees 3 and is refused.
    if (m_Budget.objects >= limits.templateObjects) {
        LimitError(m_Budget.objectsReported, "expands to more than " + std::to_string(limits.templateObjects) +
                                                 " objects (contentLimits.templateObjects); the rest is left out");
        return false;
    }
    return true;
}

// Builds one entry and everything below it, and answers null when the entry is unusable or over a
// limit. Callers go on with the next entry.
GameObject* TemplateTreeBuilder::Build(const Json& entry, Transform* parent, const std::string& parentPath,
                                       const std::string& defaultName) {
    int depth = 1;
    if (m_Depth >= 0) depth = m_Depth + 1;
    else
        for (Transform* p = parent; p; p = p->parent()) ++depth;
    // Checked before anything is made or walked: the limits hold however the file nests.
    if (!Allowed(depth)) return nullptr;
    if (!entry.is_object()) {
        m_Ctx.Error(std::string("an object is a JSON object {\"name\": ..., ...}, found ") + JsonKindName(entry));
        return nullptr;
    }
    // A placement isn't counted here: the nested Build counts the template's root, which is the
    // same object.
    if (entry.contains("template")) return BuildPlacement(entry, parent, parentPath, depth);

    std::string name = defaultName;
    if (auto it = entry.find("name"); it != entry.end()) {
        JsonReadContext::Scope at(m_Ctx, "name");
        ReadJson(*it, name, m_Ctx);
    }
    // The kind of transform is fixed at creation, so the mere presence of "rectTransform" decides
    // it before its fields are read.
    GameObject* go = MakeObject(name, parent, entry.contains("rectTransform"));
    ++m_Budget.objects;
    std::string path = JoinPath(parentPath, name);
    Register(path, *go);
    // Children read m_Depth as their parent's depth. Restoring it afterwards gives the next
    // sibling the same depth as this entry.
    const int outer = m_Depth;
    m_Depth = depth;
    ApplyMembers(entry, *go, path, false);
    m_Depth = outer;
    return go;
}

GameObject* TemplateTreeBuilder::BuildPlacement(const Json& entry, Transform* parent, const std::string& parentPath,
                                                int depth) {
    std::string tplPath;
    std::shared_ptr<const ObjectTemplate> tpl;
    {
        JsonReadContext::Scope at(m_Ctx, "template");
        if (!ReadJson(entry["template"], tplPath, m_Ctx)) return nullptr;
        ResourceStatus status = ResourceStatus::Missing;
        tpl = Resources::Load<ObjectTemplate>(tplPath, &status);
        if (status == ResourceStatus::Missing) {
            m_Ctx.Error("no object template \"" + tplPath + "\"");
            return nullptr;
        }
        if (!tpl) return nullptr;  // its file's error says why
        // The stack holds the templates being expanded around this entry, so A placing B placing A
        // stops at the second A. Two placements of B side by side are fine, as each nested builder
        // works on its own copy of the stack.
        if (std::find(m_TemplateStack.begin(), m_TemplateStack.end(), tpl->path()) != m_TemplateStack.end()) {
            m_Ctx.Error("the object template \"" + tpl->path() + "\" contains itself");
            return nullptr;
        }
    }
    std::string name = tpl->name();
    if (auto it = entry.find("name"); it != entry.end()) {
        JsonReadContext::Scope at(m_Ctx, "name");
        ReadJson(*it, name, m_Ctx);
    }
    std::string path = JoinPath(parentPath, name);
    const int outer = m_Depth;
    // For an entry at depth 3 this sets 2, so the nested Build gives the template's root 3;
    // children the placement adds then get 4.
    m_Depth = depth - 1;  // the template's root takes this entry's place
    GameObject* go = BuildTemplate(*tpl, parent, path);
    if (go) {
        // The tree is already registered under the placement's name, through the path passed to
        // BuildTemplate.
        go->SetName(name);
        m_Depth = depth;
        // Applied after the template's own members: tag, layer and transform values replace the
        // template's, while components and children are added to them.
        ApplyMembers(entry, *go, path, true);
    }
    m_Depth = outer;
    return go;
}

// Builds a template with its own context, so errors name the template's file and its references
// resolve from its own root. The caller must set m_Depth to one less than the root's depth, or
// leave it negative to count from the scene.
GameObject* TemplateTreeBuilder::BuildTemplate(const ObjectTemplate& tpl, Transform* parent, const std::string& filePath) {
    JsonReadContext inner(tpl.file());
    inner.SetQuiet(true);
    std::vector<std::string> stack = m_TemplateStack;
    stack.push_back(tpl.path());
    TemplateTreeBuilder builder(inner, std::move(stack), m_Budget);
    builder.m_Depth = m_Depth;
    GameObject* root = builder.Build(tpl.root(), parent, "", tpl.name());
    builder.Finish(false);  // the template's own references; switching on is ours to do
    if (tpl.FirstBuild()) ReportContentErrors(inner);
    // Handed up rather than switched on, so the placement's members and overrides still reach the
    // copy before it wakes.
    for (Pending& p : builder.m_Pending) m_Pending.push_back(p);
    if (root) RegisterTree(filePath, *root);
    return root;
}

// Applies an entry's members in a fixed order, whatever their order in the file. Unknown members
// are reported and the rest still applies.
void TemplateTreeBuilder::ApplyMembers(const Json& entry, GameObject& go, const std::string& path, bool placement) {
    static const char* const kMembers[] = {"name",  "template",      "tag",        "layer",    "active",   "hidden",
                                           "transform", "rectTransform", "components", "children", "overrides"};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        bool known = std::any_of(std::begin(kMembers), std::end(kMembers), [&](const char* m) { return key == m; });
        if (!known || (key == "overrides" && !placement)) {
            JsonReadContext::Scope at(m_Ctx, key);
            m_Ctx.Error("unknown member \"" + key + "\" of an object" +
                        (key == "overrides" ? " (overrides belong to template placements)" : ""));
        }
    }
    auto member = [&](const char* key) -> const Json* {
        auto it = entry.find(key);
        return it == entry.end() ? nullptr : &*it;
    };
    if (const Json* v = member("tag")) {
        JsonReadContext::Scope at(m_Ctx, "tag");
        std::string tag;
        if (ReadJson(*v, tag, m_Ctx)) go.SetTag(tag);
    }
    if (const Json* v = member("layer")) {
        JsonReadContext::Scope at(m_Ctx, "layer");
        int layer = 0;
        if (ReadJson(*v, layer, m_Ctx)) go.SetLayer(layer);
    }
    if (const Json* v = member("hidden")) {
        JsonReadContext::Scope at(m_Ctx, "hidden");
        bool hidden = false;
        if (ReadJson(*v, hidden, m_Ctx)) go.SetHidden(hidden);
    }
    const Json* rect = member("rectTransform");
    if (const Json* v = member("transform")) {
        JsonReadContext::Scope at(m_Ctx, "transform");
        // Outside a placement, having both is an error and only "rectTransform" is read. In a
        // placement both are read, "rectTransform" second, so it wins for a field given in both.
        if (rect && !placement) m_Ctx.Error("an object has a \"transform\" or a \"rectTransform\", not both");
        else ReadTransform(*v, go, false);
    }
    if (rect) {
        JsonReadContext::Scope at(m_Ctx, "rectTransform");
        ReadTransform(*rect, go, true);
    }
    if (const Json* v = member("components")) {
        JsonReadContext::Scope at(m_Ctx, "components");
        AddComponents(*v, go);
    }
    if (const Json* v = member("children")) {
        JsonReadContext::Scope at(m_Ctx, "children");
        BuildChildren(*v, go, path);
    }
    // After components and children, so overrides can also reach those this placement has just
    // added.
    if (const Json* v = member("overrides"); v && placement) {
        JsonReadContext::Scope at(m_Ctx, "overrides");
        ApplyOverrides(*v, go);
    }
    // Last, so the placement's own "active" beats one that its overrides give for the root.
    if (const Json* v = member("active")) {
        JsonReadContext::Scope at(m_Ctx, "active");
        bool active = true;
        if (ReadJson(*v, active, m_Ctx)) SetActiveWhenDone(go, active);
    }
}

void TemplateTreeBuilder::ReadTransform(const Json& value, GameObject& go, bool rectWanted) {
    if (!value.is_object()) {
        m_Ctx.Error(std::string("expected an object of transform fields, found ") + JsonKindName(value));
        return;
    }
    auto* rt = dynamic_cast<RectTransform*>(&go.transform());
    if (rectWanted && !rt) {
        m_Ctx.Error("\"" + go.name() + "\" has a plain transform (its template's root has no \"rectTransform\")");
        return;
    }
    // "transform" also works on an object with a RectTransform, but then only the fields in the
    // plain transform's type info are known.
    const TypeInfo& info = rectWanted ? RectTransformTypeInfo() : TransformTypeInfo();
    // f->read gets an untyped pointer, so self must point at exactly the class that info
    // describes.
    void* self = rectWanted ? static_cast<void*>(rt) : static_cast<void*>(&go.transform());
    for (auto it = value.begin(); it != value.end(); ++it) {
        JsonReadContext::Scope at(m_Ctx, it.key());
        const FieldInfo* f = info.Find(it.key());
        if (!f) {
            m_Ctx.Error("unknown field \"" + it.key() + "\" of " + info.name);
            continue;
        }
        f->read(self, it.value(), m_Ctx);
    }
    go.transform().NoteChanged();  // fields were written past the setters
}

void TemplateTreeBuilder::AddComponents(const Json& list, GameObject& go) {
    if (!list.is_array()) {
        m_Ctx.Error(std::string("expected an array of components, found ") + JsonKindName(list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonReadContext::Scope at(m_Ctx, i);
        const Json& item = list[i];
        auto type = item.is_object() ? item.find("type") : item.end();
        if (!item.is_object() || type == item.end() || !type->is_string()) {
            m_Ctx.Error("a component is a JSON object with its \"type\"");
            continue;
        }
        std::string typeName = type->get<std::string>();
        if (IsTransformType(typeName)) {
            m_Ctx.Error("the transform is not a component entry: write it as the object's \"transform\" or \"rectTransform\"");
            continue;
        }
        const ComponentRegistry::Entry* entry = ComponentRegistry::Get().Find(typeName);
        if (!entry) {
            m_Ctx.Error("unknown component type \"" + typeName + "\"");
            continue;
        }
        if (!entry->create) {
            m_Ctx.Error("the component type \"" + typeName + "\" can't be made from data");
            continue;
        }
        // The object was made switched off, so the component can be attached first and filled
        // afterwards. It stays attached even when some of its fields are bad.
        Component& c = go.AdoptComponent(entry->create());
        c.SetSourceLocation(m_Ctx.file(), m_Ctx.Path());
        ReadComponentFields(item, c, entry->self ? entry->self(c) : &c, entry->info, typeName, true);
    }
}

// Shared by new components and overrides. Fields that aren't listed keep their values, and a bad
// field doesn't stop the others.
void TemplateTreeBuilder::ReadComponentFields(const Json& fields, Component& c, void* self, const TypeInfo* info,
                                              const std::string& typeName, bool adding) {
    if (!fields.is_object()) {
        m_Ctx.Error(std::string("expected an object of ") + typeName + " fields, found " + JsonKindName(fields));
        return;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // In an override the type is the key outside these fields, so "type" gets no special
        // treatment there.
        if (adding && it.key() == "type") continue;
        JsonReadContext::Scope at(m_Ctx, it.key());
        // Handled for every component before its type info is asked, so a field of that name in
        // the type info is never reached.
        if (it.key() == "enabled") {
            bool on = true;
            if (ReadJson(it.value(), on, m_Ctx)) c.SetEnabled(on);
            continue;
        }
        // Without type info, every remaining key is reported as unknown.
        const FieldInfo* f = info ? info->Find(it.key()) : nullptr;
        if (!f) {
            m_Ctx.Error("unknown field \"" + it.key() + "\" of " + typeName);
            continue;
        }
        f->read(self, it.value(), m_Ctx);
    }
    c.transform().NoteChanged();  // fields were written past the setters
}

void TemplateTreeBuilder::ApplyOverrides(const Json& overrides, GameObject& root) {
    if (!overrides.is_object()) {
        m_Ctx.Error(std::string("expected an object {\"child/path\": {\"Component\": {fields}}}, found ") +
                    JsonKindName(overrides));
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        JsonReadContext::Scope atChild(m_Ctx, it.key());
        GameObject* target = &root;
        // An empty key means the template's root itself. Otherwise the key is a path below the
        // root, without the root's name: "Body/Arm", not "Lamp/Body/Arm".
        if (!it.key().empty()) {
            Transform* t = root.transform().Find(it.key());
            if (!t) {
                m_Ctx.Error("no child \"" + it.key() + "\" in the template");
                continue;
            }
            target = &t->gameObject();
        }
        const Json& changes = it.value();
        if (!changes.is_object()) {
            m_Ctx.Error(std::string("expected an object of component overrides, found ") + JsonKindName(changes));
            continue;
        }
        for (auto c = changes.begin(); c != changes.end(); ++c) {
            JsonReadContext::Scope at(m_Ctx, c.key());
            const std::string& type = c.key();
            // Taken before the type lookup, so "active" here always means the object's switch.
            if (type == "active") {
                bool active = true;
                if (ReadJson(c.value(), active, m_Ctx)) SetActiveWhenDone(*target, active);
                continue;
            }
            if (IsTransformType(type)) {
                ReadTransform(c.value(), *target, type == "RectTransform");
                continue;
            }
            const ComponentRegistry::Entry* entry = ComponentRegistry::Get().Find(type);
            if (!entry) {
                m_Ctx.Error("unknown component type \"" + type + "\"");
                continue;
            }
            Component* comp = entry->find(*target);
            if (!comp) {
                m_Ctx.Error("\"" + target->name() + "\" has no " + type + " component");
                continue;
            }
            ReadComponentFields(c.value(), *comp, entry->self ? entry->self(*comp) : comp, entry->info, type, false);
        }
    }
}

void TemplateTreeBuilder::BuildChildren(const Json& list, GameObject& go, const std::string& path) {
    if (!list.is_array()) {
        m_Ctx.Error(std::string("expected an array of child objects, found ") + JsonKindName(list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonReadContext::Scope at(m_Ctx, i);
        // A null answer is ignored: the entry's error is already noted, and its siblings are still
        // built.
        Build(list[i], &go.transform(), path);
    }
}

// Call once all entries are read. Fixups come first, so that references are set before any object
// is switched on.
void TemplateTreeBuilder::Finish(bool activate) {
    m_Ctx.RunFixups();
    if (activate) Activate();
}

void TemplateTreeBuilder::Activate() {
    // The list is emptied before any object wakes, so a second call finds nothing to do.
    std::vector<Pending> pending = std::move(m_Pending);
    m_Pending.clear();
    for (Pending& p : pending) {
        GameObject* go = p.object.Get();
        // Waking one object may destroy another in the list, so each is checked just before its
        // turn. Those with "active" false stay off.
        if (go && !go->IsDestroyed() && p.active) go->SetActive(true);
    }
}

}  // namespace engine
