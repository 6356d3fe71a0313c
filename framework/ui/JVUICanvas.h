#pragma once
// The one UI canvas: the component on the root of the "JVUICanvas" template, beside the
// engine's canvas. Shown panel views are placed under it, ordered by their panel's Order
// (higher draws on top). It renders through the current scene's main camera, which the
// director hands over after every scene change; it survives scene loads.
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"
#include "framework/core/JVEventArgs.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Jova {

class JVUIBaseView;

class JVUICanvas : public engine::Component {
public:
    static constexpr const char* TemplatePath = "JVUICanvas";

    const char* TypeName() const override { return "JVUICanvas"; }

    // The engine canvas on the same object, looked up on first use.
    engine::Canvas* Canvas();
    engine::Camera* Camera();
    // A new camera becomes the render camera; the canvas then draws in the sorting layer
    // JVEngineConfig::JVUICanavsSortingLayer when the project has it (above "Default"), else
    // in "Default" at the largest sorting order, above every scene sprite. The same camera
    // again changes nothing.
    void SetCamera(engine::Camera* camera);

    // Called once by the director after instantiating the template: camera render mode and the
    // canvas's UI events.
    void init();

    // The views on the canvas, lowest order first.
    std::vector<JVUIBaseView*> Views() const;

    static void describe(engine::TypeBuilder<JVUICanvas>& b);

protected:
    void OnDestroy() override;

private:
    void onAddUICanvas(std::string_view tag, const JVEventArgs& args);
    void onRemoveCanvas(std::string_view tag, const JVEventArgs& args);
    static int Comparer(const JVUIBaseView& x, const JVUIBaseView& y);

    std::vector<engine::WeakRef<JVUIBaseView>> m_Views;
    engine::WeakRef<engine::Canvas> m_Canvas;
};

}  // namespace Jova
