/*
 * Keeps a process-wide list of enabled cameras and converts points between world, screen and
 * viewport space. OnEnable and OnDisable maintain the list, while main and allCameras filter it
 * again on every call. World points pass through camera space, are scaled by pixelsPerUnit and
 * shifted by half the screen; the way back undoes these steps in reverse. Viewport conversions go
 * through screen pixels.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

std::vector<WeakRef<Camera>>& EnabledCameras() {
    static auto* cameras = new std::vector<WeakRef<Camera>>();  // outlives the world at exit
    return *cameras;
}

}  // namespace

Camera::~Camera() = default;

void Camera::OnEnable() { EnabledCameras().push_back(WeakRef<Camera>(this)); }

void Camera::OnDisable() {
    auto& list = EnabledCameras();
    WeakRef<Camera> me(this);
    // Entries whose reference has become empty are swept out along with this camera.
    std::erase_if(list, [&](const WeakRef<Camera>& c) { return c == me || c.IsEmpty(); });
}

Camera* Camera::main() {
    for (auto& ref : EnabledCameras()) {
        Camera* c = ref.GetAlive();
        if (c && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto& ref : EnabledCameras())
        if (Camera* c = ref.GetAlive(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f; }

// Half the screen height covers the orthographic size: 1080 pixels at size 5 give 108 pixels per
// unit. A size of zero or less gives 0, which ScreenToWorldPoint checks for.
float Camera::pixelsPerUnit() const {
    return m_OrthographicSize > 0 ? float(pixelHeight()) / (2.0f * m_OrthographicSize) : 0.0f;
}

// On a 1920x1080 screen with size 5 this is 10 units high and about 17.78 wide, centred on the
// camera.
Rect Camera::worldRect() const {
    Vector3 p = transform().position();
    float h = m_OrthographicSize * 2, w = h * aspect();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Vector3 Camera::ToCameraSpace(Vector3 world) const {
    return transform().rotation().Inverse() * (world - transform().position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 c = ToCameraSpace(world);
    float ppu = pixelsPerUnit();
    // At 1920x1080 and size 5, camera-space (2, 1, 10) becomes (1176, 648, 10).
    return {c.x * ppu + pixelWidth() * 0.5f, c.y * ppu + pixelHeight() * 0.5f, c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float ppu = pixelsPerUnit();
    // Without a usable scale the division is skipped, and each screen point lands on the camera's
    // axis at depth z.
    if (ppu == 0) return FromCameraSpace({0, 0, screen.z});
    return FromCameraSpace({(screen.x - pixelWidth() * 0.5f) / ppu, (screen.y - pixelHeight() * 0.5f) / ppu, screen.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    float w = float(pixelWidth()), h = float(pixelHeight());
    return {w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

// The strings identify the fields in the type's description, so changing one changes the name
// stored data must use.
void Camera::describe(TypeBuilder<Camera>& b) {
    b.Name("Camera");
    b.Field("m_Orthographic", &Camera::m_Orthographic);
    b.Field("m_OrthographicSize", &Camera::m_OrthographicSize);
    b.Field("m_NearClipPlane", &Camera::m_NearClipPlane);
    b.Field("m_FarClipPlane", &Camera::m_FarClipPlane);
    b.Field("m_BackgroundColor", &Camera::m_BackgroundColor);
    b.Field("m_ClearFlags", &Camera::m_ClearFlags);
    b.Field("m_Depth", &Camera::m_Depth);
    b.Field("m_CullingMask", &Camera::m_CullingMask);
}

Vector2 WorldToScreenPointOrSelf(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    // Depth is dropped, so the result doesn't tell whether the point lies behind the camera.
    return {s.x, s.y};
}

}  // namespace engine
