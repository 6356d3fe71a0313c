#pragma once
// A fixed-length code keypad: each entry of the state takes one key (curNum) into the entry,
// shown on a text mesh as each character followed by a tab. With ISZERO the entry is reset to
// placeholders instead. The right code sends isTrue; a full, wrong entry sends isFalse.
// "-1" deletes the last key; every other text, "-2" included, is a key.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"
#include "engine/render/TextMesh.h"
#include "game/gameplay/actions/general/LWKeypadEntry.h"

namespace lockwyn {

class TEL : public engine::fsm::StateAction {
public:
    engine::fsm::FsmBool ISZERO;
    engine::fsm::FsmString ZEROString;  // the placeholder of an open position
    engine::fsm::FsmString RightNum;
    engine::fsm::FsmString curNum;      // the key of this entry
    engine::fsm::SceneRef<engine::TextMesh> outString;
    engine::fsm::FsmEvent isTrue, isFalse;
    static void describe(engine::TypeBuilder<TEL>& b);
    void OnEnter() override;

    // Inspection (tests).
    const LWKeypadEntry& entry() const { return m_Entry; }
    bool verdict() const { return boolVariable; }

private:
    void show();

    int m_numLength = 0;
    LWKeypadEntry m_Entry;  // the entry so far and the keys entered
    bool boolVariable = false;
};

}  // namespace lockwyn
