/*
 * Runs the shared level ending as a win, with the sprite parameter turned into the panel's
 * picture.
 */
#include "game/gameplay/actions/LWGameWin.h"

#include "game/gameplay/actions/LWGameEnding.h"

namespace lockwyn {

void LWGameWin::describe(engine::TypeBuilder<LWGameWin>& b) { b.Field("sprite", &LWGameWin::sprite); }

void LWGameWin::OnEnter() {
    LWGameEnding::Win(LWGameEnding::Picture(*this, sprite));
    Finish();
}

}  // namespace lockwyn
