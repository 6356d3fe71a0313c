#pragma once
// Which level is being played, and the moves between levels: create a level by id, play it
// again, go on to the next one of the chain, back to the level select. A level is one scene,
// named by its record's Path; the level command in use brings it up. A won level ("LevelWin")
// is recorded in the player's progress.
//
// Before the first CreateLevel there is no current level (the opening "Level0" is played
// without one): CurLevelVo() is null then, and readers do without it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/JVDelegate.h"
#include "framework/core/JVEventArgs.h"
#include "framework/core/JVMulticast.h"
#include "framework/core/JVSingleton.h"
#include "game/data/records/LevelVo.h"
#include "game/flow/LevelBaseCommand.h"

namespace lockwyn {

class LevelManager : public Jova::JVSingleton<LevelManager> {
public:
    using LevelOverHandle = Jova::JVDelegate<void()>;

    // Called when the next level is asked for and the current one is the last of the chain.
    Jova::JVMulticast<void()> LevelOverAction;

    // Takes the command (the base one when none is given), forgets any current level and
    // listens for "LevelWin" on the current event bus.
    void Init(std::unique_ptr<LevelBaseCommand> command = nullptr);

    // Makes the level current and brings it up. An id the level table lacks is reported and
    // changes nothing.
    void CreateLevel(const std::string& levelID);
    void LoadLevel();
    // The next level of the chain, or LevelOverAction after the last one.
    void NextLevel();
    void ResetLevel();
    // Back to the level select.
    void BackLevelScene();
    // Leaves the current level behind: the opening is played without one, so that its win
    // records nothing for the level played before it.
    void ForgetCurLevel() { m_CurLevelVo.reset(); }

    // A copy of the current level's record; null before the first CreateLevel.
    const LevelVo* CurLevelVo() const { return m_CurLevelVo ? &*m_CurLevelVo : nullptr; }
    LevelBaseCommand* Command() const { return m_Command.get(); }

private:
    friend class Jova::JVSingleton<LevelManager>;
    // The base command from the start, so levels come up even before Init.
    LevelManager() : m_Command(std::make_unique<LevelBaseCommand>()) {}

    void onLevelWin(std::string_view tag, const Jova::JVEventArgs& args);
    bool hasLevel(const char* operation) const;

    std::unique_ptr<LevelBaseCommand> m_Command;
    bool m_ImmediateCreate = false;
    std::optional<LevelVo> m_CurLevelVo;
};

}  // namespace lockwyn
