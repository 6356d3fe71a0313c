/*
 * Ties the UI and event component classes to the names that data uses for them, then installs the
 * pass that draws the canvases. Both happen in one call, so components created by name afterwards
 * also have a renderer to show them.
 */
#include "engine/ui/UiTypes.h"

#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

void RegisterUiTypes() {
    ComponentRegistry& r = ComponentRegistry::Get();
    // These strings are the lookup keys, so renaming one breaks data that still uses the old name.
    r.Register<Canvas>("Canvas");
    r.Register<CanvasScaler>("CanvasScaler");
    r.Register<GraphicRaycaster>("GraphicRaycaster");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<Button>("Button");
    r.Register<Slider>("Slider");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<Mask>("Mask");
    r.Register<RectMask2D>("RectMask2D");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<ContentSizeFitter>("ContentSizeFitter");
    r.Register<LayoutElement>("LayoutElement");
    r.Register<EventSystem>("EventSystem");
    r.Register<StandaloneInputModule>("StandaloneInputModule");
    r.Register<Physics2DRaycaster>("Physics2DRaycaster");
    // Install drops its earlier pass before adding a new one, so a second call leaves a single
    // canvas pass.
    UiRenderer::Install();
}

}  // namespace engine
