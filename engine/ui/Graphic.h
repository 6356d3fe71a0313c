#pragma once
// Base of everything a canvas draws: a colour, a material, a mesh built in the rect's local
// space (then passed through the object's mesh modifiers), a texture, and whether it catches
// UI raycasts. The mesh is rebuilt when marked dirty or when the rect changes size.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/UiInterfaces.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    ~Graphic() override;

    Color color() const { return m_Color; }
    void SetColor(Color c);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    // The graphic's own material, or the default UI material.
    std::shared_ptr<Material> material() const { return m_Material ? m_Material : defaultMaterial(); }
    void SetMaterial(std::shared_ptr<Material> m);
    virtual std::shared_ptr<Material> defaultMaterial() const { return Material::DefaultUI(); }
    // The material after every material modifier on the object had its say.
    std::shared_ptr<Material> materialForRendering();

    // The texture drawn (null: vertex colours only).
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    // Place in its canvas's draw order (-1 until its canvas lists it).
    int depth() const { return m_Depth; }
    Canvas* canvas() const;
    RectTransform* rectTransform() const;

    void SetAllDirty();
    void SetVerticesDirty() { m_VertsDirty = true; }
    void SetMaterialDirty() { m_MaterialDirty = true; }
    // Layout controllers above recompute (the graphic's preferred size changed).
    void SetLayoutDirty();

    // The mesh as drawn, in local space, rebuilt first when needed.
    const VertexHelper& mesh();
    void RebuildMesh();

    // Whether the point hits this graphic as far as filters (ICanvasRaycastFilter on the
    // object and its parents) and hit rules of the graphic are concerned.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera);

    // The tint the widgets fade (multiplied with the colour when drawing).
    Color canvasRendererColor() const;
    void SetCanvasRendererColor(Color c);
    // Fades the tint to `target` over `duration` seconds (0: at once).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);

    static void describe(TypeBuilder<Graphic>& b);

protected:
    Graphic() = default;
    void OnEnable() override;

    // Fills the mesh; the base draws the rect as one quad in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // A graphic whose mesh depends on more than its rect (text: the canvas's scale) says so.
    virtual bool IsMeshOutOfDate() const { return false; }

    Color m_Color = Color::white();
    std::shared_ptr<Material> m_Material;
    bool m_RaycastTarget = true;

private:
    friend class Canvas;
    VertexHelper m_Mesh;
    Rect m_MeshRect{};
    bool m_VertsDirty = true;
    bool m_MaterialDirty = true;
    int m_Depth = -1;

    Color m_TintFrom = Color::white();
    Color m_TintTo = Color::white();
    float m_TintStart = 0;
    float m_TintDuration = 0;
    bool m_TintUnscaled = true;
};

}  // namespace engine
