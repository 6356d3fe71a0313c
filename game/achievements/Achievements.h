#pragma once
// Registers the achievement state actions (for graphs) and the achievement scene's components
// (for scenes and templates).
namespace lockwyn {

void InstallAchievements();

}  // namespace lockwyn
