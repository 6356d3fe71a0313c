#pragma once
// A telephone keypad. In fixed-length mode (ISGuDingChangDu) it works as TEL without the reset
// flag and with "-2" clearing the entry back to placeholders; the entry also goes to outString.
// In free mode it takes up to maxLength keys with no verdict and no event, and outString and
// the display show the plain entry.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"
#include "engine/render/TextMesh.h"
#include "game/gameplay/actions/general/LWKeypadEntry.h"

namespace lockwyn {

class OrnTel : public engine::fsm::StateAction {
public:
    engine::fsm::FsmBool ISGuDingChangDu;
    engine::fsm::FsmString ZEROString;
    engine::fsm::FsmString RightNum;
    engine::fsm::FsmString curNum;
    engine::fsm::FsmEvent isTrue, isFalse;
    engine::fsm::FsmInt maxLength;
    engine::fsm::SceneRef<engine::TextMesh> outStringTEXT;
    engine::fsm::FsmStore<std::string> outString;
    static void describe(engine::TypeBuilder<OrnTel>& b);
    void OnEnter() override;

    // Inspection (tests).
    const LWKeypadEntry& entry() const { return m_Entry; }

private:
    void enterFixed(const std::string& key);
    void display(const std::string& text);

    int m_numLength = 0;
    LWKeypadEntry m_Entry;
    bool boolVariable = false;
};

}  // namespace lockwyn
