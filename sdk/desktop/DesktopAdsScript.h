#pragma once

namespace Jova {

// Adds the automation command "ads reward|close|fail", which acts on the active desktop ad
// network (see DesktopAdNetwork::RunScriptCommand). Safe to call more than once.
void RegisterDesktopAdsScriptCommand();

}  // namespace Jova
