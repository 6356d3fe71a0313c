#pragma once
// How the level manager brings a level's scene up. The base loads the current level's scene
// straight away; a game can put something in front of each level by deriving from it.
namespace lockwyn {

class LevelBaseCommand {
public:
    virtual ~LevelBaseCommand() = default;

    virtual void CreateLevel() { createLevel(); }
    virtual void LoadLevel() {}
    // Plays the current level again from its start.
    virtual void ResetLevel() { createLevel(); }

protected:
    // Loads the scene named by the current level's Path.
    void createLevel();
};

}  // namespace lockwyn
