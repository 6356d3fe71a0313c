#pragma once
// The root of a UI: its rect covers the screen (divided by the scale factor) and its graphics
// draw after the scene, canvases ordered by sorting layer, then sorting order. In camera mode
// it stands `planeDistance` in front of its render camera, so its rects have world positions
// that the camera sees over the whole screen; without a camera it works in screen pixels.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

template <>
struct EnumTraits<RenderMode> {
    static constexpr std::array<std::pair<const char*, RenderMode>, 3> names{{{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                                             {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                                             {"WorldSpace", RenderMode::WorldSpace}}};
};

class Canvas : public Component {
public:
    ~Canvas() override;
    const char* TypeName() const override { return "Canvas"; }

    RenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float d) { m_PlaneDistance = d; }

    // Sorting layer by name. A name that is no sorting layer leaves the canvas on "Default"
    // and answers false, so the caller can pick a fallback.
    bool SetSortingLayerName(const std::string& name);
    std::string sortingLayerName() const;
    int sortingLayerID() const { return m_SortingLayerID; }
    void SetSortingLayerID(int id);
    // Place of the sorting layer in the draw order (higher draws later).
    int sortingLayerValue() const;
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // A nested canvas with its own sorting draws separately (by its own layer and order).
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }

    // Canvas units to screen pixels; the canvas scaler sets it.
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float f) { m_ScaleFactor = f > 0 ? f : 1; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose sorting this one draws with: itself when root or overriding.
    Canvas& sortingCanvas();

    // Fits a root canvas's rect and placement to the screen and its camera now.
    void UpdateRootPlacement();

    // World point (of something under this canvas) to screen pixels, and back (onto the
    // canvas's plane).
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // The camera whose view the canvas maps through (null: screen pixels are world units).
    Camera* eventCamera() const;

    // The graphics this canvas draws, in draw order (a graphic's depth is its place here).
    // Nested canvases that sort on their own are left out (they draw themselves).
    void CollectGraphics(std::vector<Graphic*>& out);

    // Enabled canvases that draw on their own (roots and overriding nested ones), in draw
    // order: sorting layer value, then sorting order, then the order they were enabled in.
    static std::vector<Canvas*> SortedDrawCanvases();
    // Runs the pending layout and graphic rebuilds of every canvas now.
    static void ForceUpdateCanvases();

    static void describe(TypeBuilder<Canvas>& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The nearest active and enabled canvas strictly above this one, or null.
    Canvas* ParentCanvas() const;
    void Collect(Transform& t, std::vector<Graphic*>& out, int& depth, bool isRoot);

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
    int m_SortingLayerID = 0;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_ScaleFactor = 1;
    std::uint64_t m_EnableSeq = 0;
};

}  // namespace engine
