#pragma once
// The UI framework's page view, drag and drop, image effects and dialogs: registers their
// components by name (for scenes and templates) and the automation command `dialog ok|cancel`.
// Called once at start-up by the game module; safe to call again.
namespace Jova {

void InstallUiExtras();
// The component registrations alone (content tools).
void RegisterUiExtrasComponents();

}  // namespace Jova
