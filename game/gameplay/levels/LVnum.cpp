/*
 * Writes the level number once, at start; Order counts from 0, so Order 0 reads as 1.
 */
#include "game/gameplay/levels/LVnum.h"

#include <string>

#include "game/flow/LevelManager.h"

namespace lockwyn {

void LVnum::Start() {
    const LevelVo* level = LevelManager::SP().CurLevelVo();
    engine::Text* t = text.Get();
    if (level && t) t->SetText(std::to_string(level->Order + 1));
}

}  // namespace lockwyn
