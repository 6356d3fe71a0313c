#pragma once
// Mirrors the graphic on its object about the centre of its rect: horizontally, vertically or
// both (both turns it by 180 degrees).
#include <vector>

#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/UiInterfaces.h"

namespace Jova {

class JVUIFlippable : public engine::Component, public engine::IMeshModifier {
public:
    const char* TypeName() const override { return "JVUIFlippable"; }

    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value);
    bool vertical() const { return m_Veritical; }
    void SetVertical(bool value);

    void ModifyMesh(engine::VertexHelper& verts) override;
    void ModifyVertices(std::vector<engine::UIVertex>& vertices) const;

    static void describe(engine::TypeBuilder<JVUIFlippable>& b);

protected:
    void OnEnable() override { markGraphicDirty(); }
    void OnDisable() override { markGraphicDirty(); }

private:
    void markGraphicDirty();

    bool m_Horizontal = false;
    bool m_Veritical = false;
};

}  // namespace Jova
