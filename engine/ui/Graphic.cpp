/*
 * Keeps the drawable state of a UI element up to date lazily: setters only mark vertices or
 * material dirty, and the work is done when the mesh or the material is asked for. Both results
 * pass through modifier components on the same object, in component order. Layout changes are
 * instead queued at once with LayoutRebuilder. The fade tint is kept apart from the mesh and
 * computed from the clock on each read, so a running fade needs no update call and no rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {

Graphic::~Graphic() = default;

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::SetColor(Color c) {
    if (m_Color == c) return;
    m_Color = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    m_Material = std::move(m);
    SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::materialForRendering() {
    std::shared_ptr<Material> m = material();
    GameObject& go = gameObject();
    for (int i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        // Each modifier receives the result of the one before it, so the component order on the
        // object matters.
        if (auto* mod = dynamic_cast<IMaterialModifier*>(c)) m = mod->GetModifiedMaterial(m);
    }
    m_MaterialDirty = false;
    return m;
}

// The nearest usable canvas, starting with this object itself; disabled ones are passed over in
// favour of those further up.
Canvas* Graphic::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

const VertexHelper& Graphic::mesh() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // Comparing with the rect the mesh was built for catches a resize even when nobody marked the
    // vertices dirty.
    if (m_VertsDirty || !(r == m_MeshRect) || IsMeshOutOfDate()) RebuildMesh();
    return m_Mesh;
}

void Graphic::RebuildMesh() {
    RectTransform* rt = rectTransform();
    m_MeshRect = rt ? rt->rect() : Rect{};
    m_Mesh.Clear();
    OnPopulateMesh(m_Mesh);
    GameObject& go = gameObject();
    for (int i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* mod = dynamic_cast<IMeshModifier*>(c)) mod->ModifyMesh(m_Mesh);
    }
    // Cleared last, so a dirty mark set while the mesh is being filled or modified is dropped and
    // causes no second rebuild.
    m_VertsDirty = false;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color32 c = Color32::From(m_Color);
    // Corners run bottom-left, top-left, top-right, bottom-right. The v coordinate grows
    // downwards, so the bottom corners carry v = 1.
    UIVertex quad[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 1}},
                        {{r.xMin(), r.yMax(), 0}, c, {0, 0}},
                        {{r.xMax(), r.yMax(), 0}, c, {1, 0}},
                        {{r.xMax(), r.yMin(), 0}, c, {1, 1}}};
    vh.AddUIVertexQuad(quad);
}

// Asks the filters on this object and on its ancestors, and a single refusal is enough to miss.
// Whether the point lies in the rect is not tested here; GraphicRaycaster does that before
// calling.
bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) {
    if (!isActiveAndEnabled()) return false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        GameObject& go = t->gameObject();
        for (int i = 0; i < go.ComponentCount(); ++i) {
            Component* c = go.ComponentAt(i);
            if (!c->isActiveAndEnabled()) continue;
            if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c))
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // Filters above a canvas that sorts on its own don't apply to what is inside it.
        if (auto* cv = go.GetComponent<Canvas>(); cv && cv->isActiveAndEnabled() && cv->overrideSorting()) break;
    }
    return true;
}

Color Graphic::canvasRendererColor() const {
    // A zero duration means no fade is running, and returning here also keeps it out of the
    // division below.
    if (m_TintDuration <= 0) return m_TintTo;
    float now = m_TintUnscaled ? Time::unscaledTime() : Time::time();
    float t = (now - m_TintStart) / m_TintDuration;
    if (t >= 1) return m_TintTo;
    if (t <= 0) return m_TintFrom;
    return Color::Lerp(m_TintFrom, m_TintTo, t);
}

void Graphic::SetCanvasRendererColor(Color c) {
    m_TintFrom = m_TintTo = c;
    m_TintDuration = 0;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Starting from the tint shown now lets a new fade take over a running one without a jump:
    // white to black over 2 seconds, interrupted after 1, goes on from mid grey.
    Color current = canvasRendererColor();
    if (!useAlpha) target.a = current.a;
    if (current == target) {
        // Nothing to fade, but a fade still in progress has to be stopped, or it would move on to
        // its old target.
        SetCanvasRendererColor(target);
        return;
    }
    m_TintFrom = current;
    m_TintTo = target;
    m_TintDuration = duration > 0 ? duration : 0;
    m_TintUnscaled = ignoreTimeScale;
    m_TintStart = ignoreTimeScale ? Time::unscaledTime() : Time::time();
}

namespace {
// In data a material is named by its shader; each graphic gets a material of its own.
std::string GetMaterialShader(const Graphic& g) { return g.material() == Material::DefaultUI() ? "" : g.material()->shaderName(); }
// An empty name stands for the default UI material: it clears the graphic's own one, so material()
// falls back to defaultMaterial().
void SetMaterialShader(Graphic& g, const std::string& shader) {
    g.SetMaterial(shader.empty() ? nullptr : Material::Create(shader));
}
}  // namespace

void Graphic::describe(TypeBuilder<Graphic>& b) {
    b.Field("m_Color", &Graphic::m_Color);
    b.Property<std::string>("m_Material", &GetMaterialShader, &SetMaterialShader);
    b.Field("m_RaycastTarget", &Graphic::m_RaycastTarget);
}

}  // namespace engine
