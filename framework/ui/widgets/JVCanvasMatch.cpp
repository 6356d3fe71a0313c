/*
 * Configures the CanvasScaler beside it once, in Start, from values the director holds. Either the
 * scaler, the director or its configuration may be absent, and then a warning is logged and the
 * scaler stays as it was.
 */
#include "framework/ui/widgets/JVCanvasMatch.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/JVDirector.h"

namespace Jova {

void JVCanvasMatch::Start() {
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::Warning("JVCanvasMatch on \"" + gameObject().Path() + "\" has no CanvasScaler beside it");
        return;
    }
    const JVDirector* director = JVDirector::SP();
    // A missing director also yields a null config, so the single check below covers both and
    // director can be used freely after it.
    const JVEngineConfig* config = director ? director->EngineConfig() : nullptr;
    if (!config) {
        engine::Log::Warning("JVCanvasMatch on \"" + gameObject().Path() + "\": the director has no engine configuration");
        return;
    }
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetReferenceResolution(config->ReferenceResolution());
    scaler->SetMatchWidthOrHeight(director->MatchWidthOrHeight());
}

void JVCanvasMatch::describe(engine::TypeBuilder<JVCanvasMatch>& b) { b.Name("JVCanvasMatch"); }

}  // namespace Jova
