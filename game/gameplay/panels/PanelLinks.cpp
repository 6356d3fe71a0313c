#include "game/gameplay/panels/PanelLinks.h"

namespace lockwyn {

// Interim: the level manager and AdsUtils are not merged yet; until they are, there is no
// current level and no video.
const LevelVo* PanelLinks::CurrentLevel() { return nullptr; }
void PanelLinks::BackLevelScene() {}
void PanelLinks::ResetLevel() {}
void PanelLinks::NextLevel() {}
void PanelLinks::ShowRewardedVideo(const Jova::JVEventHandler&) {}

}  // namespace lockwyn
