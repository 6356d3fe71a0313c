#pragma once
// Clipping for scroll views and panels: what lies under a mask is drawn only inside the
// mask's rect and takes the pointer only there. Mask clips its children and may hide its own
// graphic; RectMask2D clips its children and draws nothing itself.
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

class RectTransform;

class MaskBase : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
    RectTransform* rectTransform() const;
    // Whether this mask clips graphics on its own object (RectMask2D doesn't).
    virtual bool clipsOwnGraphic() const { return false; }
};

class Mask : public MaskBase {
public:
    const char* TypeName() const override { return "Mask"; }
    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool on) { m_ShowMaskGraphic = on; }
    static void describe(TypeBuilder<Mask>& b) { b.Name("Mask").Field("m_ShowMaskGraphic", &Mask::m_ShowMaskGraphic); }

private:
    bool m_ShowMaskGraphic = true;
};

class RectMask2D : public MaskBase {
public:
    const char* TypeName() const override { return "RectMask2D"; }
    static void describe(TypeBuilder<RectMask2D>& b) { b.Name("RectMask2D"); }
};

}  // namespace engine
