#pragma once
// What every test that drives the event system by hand shares: a 640 x 1136 touch screen,
// frames stepped in the engine's order for pointer work, fingers and the mouse injected at
// screen points (pixels, origin bottom-left), and objects placed at or read back as screen
// points. Engine headers only, so the engine's own tests can use it as well as the framework's.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace lockwyn_test {

class PointerInjectionFixture : public ::testing::Test {
protected:
    // Each test starts from fresh input, time and physics on a focused touch screen; statics
    // left by an earlier test would otherwise leak presses and positions into this one.
    void SetUp() override {
        engine::Input::Reset();
        engine::Input::SetTouchSupported(true);
        engine::Screen::SetSize(640, 1136);
        engine::Time::Reset();
        engine::Physics2D::Reset();
        engine::Application::NotifyFocus(true);
    }
    void TearDown() override {
        engine::World::Get().Clear();
        engine::CanvasUpdateRegistry::Clear();
        engine::Physics2D::Reset();
        engine::Input::Reset();
    }

    // One frame of the engine's loop, cut to what pointer handling needs: the input of the
    // frame, laid-out canvases, the event system, then the behaviours.
    void Frame() {
        engine::Time::Advance(1.0f / 60);
        engine::Input::BeginFrame(engine::Time::unscaledDeltaTime());
        engine::Canvas::ForceUpdateCanvases();
        engine::Engine::Get().Hooks(engine::FramePhase::PointerEvents)();
        engine::World::Get().RunStarts();
        engine::World::Get().RunUpdates();
        engine::World::Get().RunLateUpdates();
        LastFrameStep();
        engine::World::Get().FlushDestroyed();
    }
    // Runs after the late updates: where the framework's director ticks its scheduler.
    virtual void LastFrameStep() {}
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // For the mouse `id` is the button.
    void Push(engine::InputEvent::Kind kind, engine::Vector2 p, int id = 0) { engine::Input::Push({kind, id, p, {}}); }
    void FingerDown(engine::Vector2 p, int id = 0) {
        Push(engine::InputEvent::Kind::FingerDown, p, id);
        Frame();
    }
    void FingerMove(engine::Vector2 p, int id = 0) {
        Push(engine::InputEvent::Kind::FingerMove, p, id);
        Frame();
    }
    void FingerUp(engine::Vector2 p, int id = 0) {
        Push(engine::InputEvent::Kind::FingerUp, p, id);
        Frame();
    }
    void Tap(engine::Vector2 p, int id = 0) {
        FingerDown(p, id);
        FingerUp(p, id);
    }
    // The pointer moves there first, as a real mouse does before it presses.
    void MouseClick(engine::Vector2 p, int button = 0) {
        Push(engine::InputEvent::Kind::MouseMove, p);
        Push(engine::InputEvent::Kind::MouseDown, p, button);
        Frame();
        Push(engine::InputEvent::Kind::MouseUp, p, button);
        Frame();
    }

    // The main camera at (0, 0), 100 pixels per unit on this screen; raycasters are the
    // caller's, the engine's and the framework's differ.
    static engine::Camera& AddMainCamera() {
        engine::GameObject& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        engine::Camera& camera = go.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(5.68f);
        go.transform().SetPosition({0, 0, -10});
        return camera;
    }
    // A root canvas that catches rays on its graphics: an overlay (canvas units are screen
    // pixels), or drawn through `seenThrough` when one is given.
    static engine::Canvas& AddRootCanvas(engine::Camera* seenThrough = nullptr) {
        engine::GameObject& go = engine::GameObject::Create("Canvas", nullptr, true);
        engine::Canvas& canvas = go.AddComponent<engine::Canvas>();
        if (seenThrough) {
            canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas.SetWorldCamera(seenThrough);
        }
        go.AddComponent<engine::GraphicRaycaster>();
        canvas.UpdateRootPlacement();
        return canvas;
    }
    // A UI element of `size` under `parent` (the canvas itself by default), its pivot at the
    // screen point, with an image that catches rays.
    static engine::GameObject& AddUiElement(engine::Canvas& canvas, const std::string& name, engine::Vector2 screenCentre,
                                            engine::Vector2 size, engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::GameObject::Create(name, parent ? parent : &canvas.transform(), true);
        auto& rt = static_cast<engine::RectTransform&>(go.transform());
        rt.SetSizeDelta(size);
        go.AddComponent<engine::Image>();
        rt.SetPosition(canvas.ScreenToWorldPoint(screenCentre));
        return go;
    }
    // A scene object with a 1 x 1 box collider at the world point, drawn at `order`.
    static engine::GameObject& AddSceneObject(const std::string& name, engine::Vector2 world, int order) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().SetPosition({world.x, world.y, 0});
        go.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
        go.AddComponent<engine::SpriteRenderer>().SetSortingOrder(order);
        return go;
    }

    // Where a UI object's pivot shows on the screen.
    static engine::Vector2 ScreenOfPivot(const engine::Canvas& canvas, const engine::GameObject& go) {
        return canvas.WorldToScreenPoint(go.transform().position());
    }
    // Where the middle of a UI object's rect shows on the screen: where a finger taps it.
    static engine::Vector2 ScreenOfRectCentre(const engine::GameObject& go) {
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform&>(go.transform()).GetWorldCorners(corners);
        return go.GetComponentInParent<engine::Canvas>()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    }
};

}  // namespace lockwyn_test
