#pragma once
// Wires the UI framework into the application, once at start-up before the director starts:
// registers the framework's UI components by name (so scenes and templates can use them) and
// installs the director's hooks for the pointer input module on its root object, the UI canvas
// from the template "JVUICanvas", the canvas's render camera and the 2D raycaster of every
// scene's main camera. Safe to call more than once.
namespace Jova {

void InstallUiFramework();
// The component registrations alone (content tools that don't run the director).
void RegisterUiComponents();

}  // namespace Jova
