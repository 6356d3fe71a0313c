#pragma once
// A sprite on a canvas: drawn whole (simple), as nine slices that keep the sprite's borders
// unscaled (sliced), or cut to a fill amount along x or y (filled). An override sprite, when
// set, is drawn in place of the sprite.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };

    const char* TypeName() const override { return "Image"; }

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> s);
    const std::shared_ptr<Sprite>& overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> s);
    // The sprite drawn now.
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite(); }

    Type type() const { return m_Type; }
    void SetType(Type t) { m_Type = t; SetVerticesDirty(); }
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on) { m_PreserveAspect = on; SetVerticesDirty(); }
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool on) { m_FillCenter = on; SetVerticesDirty(); }
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod m) { m_FillMethod = m; SetVerticesDirty(); }
    // 0 = from the left (or bottom), 1 = from the right (or top).
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int o) { m_FillOrigin = o; SetVerticesDirty(); }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float a);

    std::shared_ptr<Texture> mainTexture() const override;

    // The sprite's size in canvas units (100 sprite pixels per unit at 100 per unit).
    Vector2 NativeSize() const;
    // Resizes the rect to the sprite's native size.
    void SetNativeSize();

    // Layout: the sprite's native size.
    float preferredWidth() const override { return NativeSize().x; }
    float preferredHeight() const override { return NativeSize().y; }

    static void describe(TypeBuilder<Image>& b);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void PopulateSimple(VertexHelper& vh, Rect r) const;
    void PopulateSliced(VertexHelper& vh, Rect r) const;
    void PopulateFilled(VertexHelper& vh, Rect r) const;
    Rect DrawingRect() const;

    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    int m_FillOrigin = 0;
    float m_FillAmount = 1;
};

template <>
struct EnumTraits<Image::Type> {
    static constexpr std::array<std::pair<const char*, Image::Type>, 3> names{
        {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}}};
};
template <>
struct EnumTraits<Image::FillMethod> {
    static constexpr std::array<std::pair<const char*, Image::FillMethod>, 2> names{
        {{"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical}}};
};

}  // namespace engine
