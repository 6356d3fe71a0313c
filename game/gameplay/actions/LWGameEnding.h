#pragma once
// The end of a level, shared by the win and lose actions and the pick panel's OK: the running
// drag is cancelled, scene taps and the stage buttons are blocked, the result panel shows and
// the level scene hears of the game over. Also the touch switches that the game-state actions
// use on the level screen.
#include "framework/core/JVEventArgs.h"

namespace engine {
class Camera;
namespace fsm {
class FsmObject;
class StateAction;
}  // namespace fsm
}  // namespace engine
namespace Jova {
class JVInputModule;
}

namespace lockwyn {

class LWGameEnding {
public:
    // `picture`: the sprite for the result panel, or null to send none.
    static void Win(const Jova::JVEventArg& picture);
    static void Lose(const Jova::JVEventArg& picture);

    // The sprite an action's picture parameter holds, as the result panels take it; null when
    // it holds none (a value that is not a sprite is warned about).
    static Jova::JVEventArg Picture(const engine::fsm::StateAction& action, const engine::fsm::FsmObject& sprite);

    // The director's main camera (or the scene's, before a director exists).
    static engine::Camera* MainCamera();
    // Scene taps on or off: the main camera's 2D raycaster, when it has one.
    static void SetSceneTouch(bool on);
    // The pointer input module whose ban silences all input; null when there is none.
    static Jova::JVInputModule* InputModule();

private:
    static void end(bool win, const Jova::JVEventArg& picture);
};

}  // namespace lockwyn
