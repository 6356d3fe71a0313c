/*
 * Runs the shared level ending as a loss, with the sprite parameter turned into the panel's
 * picture.
 */
#include "game/gameplay/actions/LWGameLose.h"

#include "game/gameplay/actions/LWGameEnding.h"

namespace lockwyn {

void LWGameLose::describe(engine::TypeBuilder<LWGameLose>& b) { b.Field("sprite", &LWGameLose::sprite); }

void LWGameLose::OnEnter() {
    LWGameEnding::Lose(LWGameEnding::Picture(*this, sprite));
    Finish();
}

}  // namespace lockwyn
