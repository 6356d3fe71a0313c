/*
 * Each entry of the state feeds one key to a keypad entry that the action keeps between visits.
 * Free mode only stores and shows the text, while fixed mode also compares it with the right code
 * and may send a verdict event. A key refused by a full entry leaves the text and both outputs as
 * they were.
 */
#include "game/gameplay/actions/general/OrnTel.h"

#include "game/flow/registries/OrnMes.h"

namespace lockwyn {

void OrnTel::describe(engine::TypeBuilder<OrnTel>& b) {
    b.Field("ISGuDingChangDu", &OrnTel::ISGuDingChangDu)
        .Field("ZEROString", &OrnTel::ZEROString)
        .Field("RightNum", &OrnTel::RightNum)
        .Field("curNum", &OrnTel::curNum)
        .Field("isTrue", &OrnTel::isTrue)
        .Field("isFalse", &OrnTel::isFalse)
        .Field("maxLength", &OrnTel::maxLength)
        .Field("outStringTEXT", &OrnTel::outStringTEXT)
        .Field("outString", &OrnTel::outString);
}

void OrnTel::OnEnter() {
    Finish();
    const std::string& key = curNum.Value();
    if (ISGuDingChangDu.Value()) {
        enterFixed(key);
        return;
    }
    if (!m_Entry.EnterFree(key, maxLength.Value())) return;
    outString.Set(m_Entry.Text());
    display(m_Entry.Text());
}

void OrnTel::enterFixed(const std::string& key) {
    // Counted anew for each key, so the length follows the current RightNum.
    m_numLength = LWKeypadEntry::CharCount(RightNum.Value());
    const bool isKey = key != OrnMes::Delect && key != OrnMes::Clear;
    if (m_Entry.EnterFixed(key, m_numLength, ZEROString.Value(), true) == LWKeypadEntry::Outcome::Ignored) {
        boolVariable = false;
        return;
    }
    // A clear leaves outString empty though the entry shows placeholders again.
    outString.Set(key == OrnMes::Clear ? std::string() : m_Entry.Text());
    display(LWKeypadEntry::Tabbed(m_Entry.Text()));
    // A delete or clear cannot win, even if the text left over happens to equal the code.
    boolVariable = isKey && m_Entry.Text() == RightNum.Value();
    // A wrong entry is judged only when full: for code 1234, the keys 1, 2, 3 send nothing and a
    // following 5 sends isFalse.
    if (boolVariable) SendEvent(isTrue);
    else if (m_Entry.InputNum() == m_numLength) SendEvent(isFalse);
}

void OrnTel::display(const std::string& text) {
    if (engine::TextMesh* t = outStringTEXT.Get()) t->SetText(text);
}

}  // namespace lockwyn
