#pragma once
namespace lockwyn {

// Registers the views of the settings, item, guide and pick panels with the engine, for their
// templates.
void InstallPanels();

}  // namespace lockwyn
