/*
 * Mirrors a graphic's vertices while its mesh is being built. The setters, enabling and disabling
 * only mark the graphic's vertices dirty; ModifyMesh then takes the vertex stream out, has
 * ModifyVertices move the points and hands it back.
 */
#include "framework/ui/widgets/JVUIFlippable.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Graphic.h"

namespace Jova {

void JVUIFlippable::SetHorizontal(bool value) {
    m_Horizontal = value;
    markGraphicDirty();
}

void JVUIFlippable::SetVertical(bool value) {
    m_Veritical = value;
    markGraphicDirty();
}

void JVUIFlippable::markGraphicDirty() {
    if (auto* graphic = gameObject().GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

void JVUIFlippable::ModifyMesh(engine::VertexHelper& verts) {
    std::vector<engine::UIVertex> stream;
    verts.GetUIVertexStream(stream);
    ModifyVertices(stream);
    verts.AddUIVertexTriangleStream(stream);
}

void JVUIFlippable::ModifyVertices(std::vector<engine::UIVertex>& vertices) const {
    auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
    // The centre is in the rect's local space. Without a rect transform a default Vector2 stands
    // in.
    const engine::Vector2 centre = rt ? rt->rect().center() : engine::Vector2{};
    for (engine::UIVertex& v : vertices) {
        // Works out to 2 * centre - position: with the centre at 50, a vertex at 10 lands on 90.
        if (m_Horizontal) v.position.x = v.position.x + (centre.x - v.position.x) * 2;
        if (m_Veritical) v.position.y = v.position.y + (centre.y - v.position.y) * 2;
    }
}

void JVUIFlippable::describe(engine::TypeBuilder<JVUIFlippable>& b) {
    b.Name("JVUIFlippable");
    b.Field("m_Horizontal", &JVUIFlippable::m_Horizontal);
    b.Field("m_Veritical", &JVUIFlippable::m_Veritical);
}

}  // namespace Jova
