/*
 * Registers the UI components and fills the director's table of hooks with functions that take and
 * return engine types. The canvas passes through that table as a plain Component: createUICanvas
 * builds it, and the init and camera hooks cast it back to JVUICanvas. Installing again assigns
 * the same hooks over the earlier ones.
 */
#include "framework/ui/UiFramework.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateInstantiate.h"
#include "framework/core/JVDirector.h"
#include "framework/ui/JVUIBaseView.h"
#include "framework/ui/JVUICanvas.h"
#include "framework/ui/input/JV2DRaycaster.h"
#include "framework/ui/input/JVInputModule.h"
#include "framework/ui/widgets/JVAnimatorCtrl.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "framework/ui/widgets/JVButtonToggle.h"
#include "framework/ui/widgets/JVCanvasMatch.h"
#include "framework/ui/widgets/JVEventTriggerListener.h"
#include "framework/ui/widgets/JVImageGray.h"
#include "framework/ui/widgets/JVLayoutSafeArea.h"
#include "framework/ui/widgets/JVUIFlippable.h"
#include "framework/ui/widgets/JVUILink.h"

namespace Jova {

namespace {

// Returns null after logging when the template cannot be built or its root lacks a JVUICanvas. It
// does not call init; that is left to the initUICanvas hook.
engine::Component* createUICanvas(const std::string& path) {
    engine::GameObject* go = engine::InstantiateResource(path);
    if (!go) {
        engine::Log::Error("UI canvas: no object template \"" + path + "\"");
        return nullptr;
    }
    auto* canvas = go->GetComponent<JVUICanvas>();
    if (!canvas) {
        engine::Log::Error("UI canvas: the root of the object template \"" + path + "\" has no JVUICanvas");
        // The object has already been built at this point, so it is destroyed here rather than
        // left in the scene with nobody holding it.
        engine::Destroy(go);
        return nullptr;
    }
    return canvas;
}

}  // namespace

void RegisterUiComponents() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Get();
    // Names must match those written in scenes and templates. JVUIBaseView is registered too, so a
    // template can use the plain view without a derived class.
    r.Register<JVInputModule>("JVInputModule");
    r.Register<JV2DRaycaster>("JV2DRaycaster");
    r.Register<JVUICanvas>("JVUICanvas");
    r.Register<JVUIBaseView>("JVUIBaseView");
    r.Register<JVButtonScale>("JVButtonScale");
    r.Register<JVButtonToggle>("JVButtonToggle");
    r.Register<JVEventTriggerListener>("JVEventTriggerListener");
    r.Register<JVImageGray>("JVImageGray");
    r.Register<JVUIFlippable>("JVUIFlippable");
    r.Register<JVLayoutSafeArea>("JVLayoutSafeArea");
    r.Register<JVCanvasMatch>("JVCanvasMatch");
    r.Register<JVUILink>("JVUILink");
    r.Register<JVAnimatorCtrl>("JVAnimatorCtrl");
}

void InstallUiFramework() {
    // Registration comes first because createUICanvas looks for a JVUICanvas on an object built
    // from a template, and templates refer to components by these names.
    RegisterUiComponents();
    JVDirectorParts& parts = JVDirector::Parts();
    parts.addInputModule = [](engine::GameObject& root) -> engine::Component* {
        return &root.AddComponent<JVInputModule>();
    };
    parts.createUICanvas = &createUICanvas;
    parts.initUICanvas = [](engine::Component& canvas) {
        // A component of another type is ignored without an error, here and in the camera hook.
        if (auto* ui = dynamic_cast<JVUICanvas*>(&canvas)) ui->init();
    };
    // The camera comes by reference, so this hook cannot clear the canvas's camera; it can only
    // replace it.
    parts.setUICanvasCamera = [](engine::Component& canvas, engine::Camera& camera) {
        if (auto* ui = dynamic_cast<JVUICanvas*>(&canvas)) ui->SetCamera(&camera);
    };
    parts.addRaycaster = [](engine::GameObject& mainCamera) { JV2DRaycaster::AddTo(mainCamera); };
}

}  // namespace Jova
