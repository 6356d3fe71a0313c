#pragma once
// The UI showcase scene's own components, registered by name for its scene file.
namespace Jova {

void RegisterShowcaseComponents();

}  // namespace Jova
