/*
 * Makes the additional UI components available by name and adds the dialog script command.
 * InstallUiExtras repeats the component registrations on each call but adds the command only on
 * the first.
 */
#include "framework/ui/UiExtras.h"

#include "engine/reflect/ComponentRegistry.h"
#include "framework/ui/dialog/JVDesktopDialogHost.h"
#include "framework/ui/dialog/JVDialogManager.h"
#include "framework/ui/dialog/JVDialogPanel.h"
#include "framework/ui/drag/DragComponent.h"
#include "framework/ui/drag/DragEntryComponent.h"
#include "framework/ui/drag/DropComponent.h"
#include "framework/ui/drag/ScrollRectDragComponent.h"
#include "framework/ui/drag/UIDragEntry.h"
#include "framework/ui/effects/JVBloomComponent.h"
#include "framework/ui/effects/JVVignetteComponent.h"
#include "framework/ui/pageview/JVPageIndicator.h"
#include "framework/ui/pageview/JVPageView.h"
#include "framework/ui/showcase/ShowcaseComponents.h"

namespace Jova {

void RegisterUiExtrasComponents() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Get();
    // The string is the name that scenes and templates use for the component, so changing it
    // breaks content saved with the old one.
    r.Register<JVPageView>("JVPageView");
    r.Register<JVPageIndicator>("JVPageIndicator");
    r.Register<DragComponent>("DragComponent");
    r.Register<ScrollRectDragComponent>("ScrollRectDragComponent");
    r.Register<DragEntryComponent>("DragEntryComponent");
    r.Register<UIDragEntry>("UIDragEntry");
    r.Register<DropComponent>("DropComponent");
    r.Register<JVVignetteComponent>("JVVignetteComponent");
    r.Register<JVBloomComponent>("JVBloomComponent");
    r.Register<JVDialogPanel>("JVDialogPanel");
    RegisterShowcaseComponents();
}

void InstallUiExtras() {
    static bool installed = false;
    RegisterUiExtrasComponents();
    // The flag covers only the script command. It is separate from RegisterUiExtrasComponents, so
    // a tool that registered the components alone can still install the command later.
    if (installed) return;
    installed = true;
    RegisterDialogScriptCommand();
}

}  // namespace Jova
