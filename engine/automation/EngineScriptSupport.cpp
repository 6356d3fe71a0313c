#include "engine/automation/EngineScriptSupport.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {

void InstallEngineScriptSupport() {
    static bool installed = false;
    if (installed) return;
    installed = true;

    // UI objects: the centre of their rectangle on their canvas. Added after the render
    // system's scene-object locator, so it is asked first.
    ScriptRunner::AddLocator([](GameObject& go) -> std::optional<Vector2> {
        auto* rt = dynamic_cast<RectTransform*>(&go.transform());
        Canvas* canvas = go.GetComponentInParent<Canvas>();
        if (!rt || !canvas) return std::nullopt;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        Canvas* root = canvas->rootCanvas();
        return (root ? root : canvas)->WorldToScreenPoint(centre);
    });
    ScriptRunner::AddTextProvider([](GameObject& go) -> std::optional<std::string> {
        if (auto* t = go.GetComponent<Text>()) return t->text();
        return std::nullopt;
    });
}

}  // namespace engine
