#pragma once
// An orthographic camera. It stands at its transform's position, looks along its forward
// axis (+z when not turned) and shows orthographicSize world units above and below its
// centre; the width follows the screen's aspect. Screen points are pixels with the origin at
// the bottom-left corner of the screen (pixel (0, 0) covers 0..1 in x and y); viewport points
// are 0..1 over the screen. The z of a screen or viewport point is the distance in front of the
// camera.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

template <>
struct EnumTraits<CameraClearFlags> {
    static constexpr std::array<std::pair<const char*, CameraClearFlags>, 3> names{
        {{"SolidColor", CameraClearFlags::SolidColor}, {"Depth", CameraClearFlags::Depth}, {"Nothing", CameraClearFlags::Nothing}}};
};

class Camera : public Component {
public:
    Camera() = default;
    ~Camera() override;
    const char* TypeName() const override { return "Camera"; }

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool on) { m_Orthographic = on; }  // only orthographic projection is drawn
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float nearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float d) { m_NearClipPlane = d; }
    float farClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float d) { m_FarClipPlane = d; }
    Color backgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color c) { m_BackgroundColor = c; }
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_ClearFlags = f; }
    // Cameras draw in ascending depth; a higher depth draws over a lower one.
    float depth() const { return m_Depth; }
    void SetDepth(float d) { m_Depth = d; }
    // Bit i set: objects on layer i are drawn.
    int cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }

    // Screen size the conversions use (Screen's size).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // World rectangle the camera shows at its position (not turned).
    Rect worldRect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // True when a point at distance `depth` in front of the camera lies between the clip planes.
    bool WithinClipPlanes(float depth) const { return depth >= m_NearClipPlane && depth <= m_FarClipPlane; }

    static void describe(TypeBuilder<Camera>& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // World point to camera space: x right, y up, z forward (unit scale).
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;

    bool m_Orthographic = true;
    float m_OrthographicSize = 5;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000;
    Color m_BackgroundColor{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    float m_Depth = 0;
    int m_CullingMask = -1;
};

// The screen point (x, y) of a world point as `camera` sees it; without a camera the world point
// is already in pixels (screen-space overlay) and is returned as it is.
Vector2 WorldToScreenPointOrSelf(const Camera* camera, Vector3 world);

}  // namespace engine
