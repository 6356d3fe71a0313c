#pragma once
// What the HUD and its panels reach in the level flow and the ads layer: the level being played
// and the level manager's moves, and the rewarded video.
#include "framework/core/JVEventEntry.h"
#include "game/data/records/LevelVo.h"

namespace lockwyn {

struct PanelLinks {
    // The level manager's current level; null before the first level was created.
    static const LevelVo* CurrentLevel();
    static void BackLevelScene();
    static void ResetLevel();
    static void NextLevel();
    // AdsUtils' rewarded video: `handler` gets [bool rewarded] once the video ends, or is never
    // called when no video could be shown (AdsUtils says so itself).
    static void ShowRewardedVideo(const Jova::JVEventHandler& handler);
};

}  // namespace lockwyn
