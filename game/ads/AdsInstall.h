#pragma once

namespace lockwyn {

// Off Android the game runs the simulated desktop SDK: its automation command
// `ads reward|close|fail` is registered here, before a script is read, not only once the SDK
// has started at launch (a script naming it would otherwise be refused when it is loaded).
void InstallAds();

}  // namespace lockwyn
