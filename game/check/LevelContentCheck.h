#pragma once
// The levels' part of `lockwyn check`: what ties the tables, the scenes and the FSMs together.
// - every scene a level names exists, with exactly one LevelScene component and a main camera
//   (an object tagged "MainCamera" with a Camera);
// - every item's UseTarget names an object that an LWItemDrop arms, and every object an
//   LWItemDrop arms is some item's use target; every Triggers name is an object with a 2D
//   collider whose first FSM has the state the item's drag entry sets ("s 2", "s 3"), and an
//   LWItemDragTriggerAnimate's states are in its animator controller; the FSM and variable an
//   LWItemDrop or GetFsm.../SetFsm... names exist on the target, with the right type; an event
//   sent to another object's FSMs is one they know;
// - every sound ID (LWAudioIDPlay, LWAudioIDStop) names a clip under the audio folder, and
//   the music "bgm" exists;
// - every achievement ID (LWAchievement, OrnAchievementIsUnLock, and the level's own for
//   OrnUnLockAch) is in the achievement table, and the unlock's animator and star exist;
// - every scene LoadScene names exists; every state LWFsmChangeState or LWAnimatorEventToState
//   names is a state of its FSM, and every state an animator action plays one of the object's
//   animator controller; LWSetStage goes to a stage the level has; an LWStageTransitionFSM's
//   FSM has the state "StartStageTransform".
// Parameters are read as constants, or as the values a variable gets on the FSM component or
// in the graph; a global variable is set at run time and left alone.
#include <string>

namespace engine {
struct ContentReport;
}

namespace lockwyn::check {

void CheckLevelContent(const std::string& assetsDir, engine::ContentReport& report);
// Adds CheckLevelContent to the content check under the name "levels".
void RegisterLevelContentCheck();

}  // namespace lockwyn::check
