/*
 * Takes a key into the stored entry, redraws the display and then judges the result. The order
 * matters: the text is already updated when a verdict event goes out. A reset entry stops after
 * the redraw, so it reads no key and sends no event.
 */
#include "game/gameplay/actions/general/TEL.h"

#include "game/flow/registries/OrnMes.h"

namespace lockwyn {

void TEL::describe(engine::TypeBuilder<TEL>& b) {
    b.Field("ISZERO", &TEL::ISZERO)
        .Field("ZEROString", &TEL::ZEROString)
        .Field("RightNum", &TEL::RightNum)
        .Field("curNum", &TEL::curNum)
        .Field("outString", &TEL::outString)
        .Field("isTrue", &TEL::isTrue)
        .Field("isFalse", &TEL::isFalse);
}

void TEL::OnEnter() {
    Finish();
    m_numLength = LWKeypadEntry::CharCount(RightNum.Value());
    if (ISZERO.Value()) {
        m_Entry.Reset(m_numLength, ZEROString.Value());
        show();
        return;
    }
    const std::string& key = curNum.Value();
    const bool isKey = key != OrnMes::Delect;
    // A full entry ignores further keys and sends no second isFalse; a delete makes room again.
    if (m_Entry.EnterFixed(key, m_numLength, ZEROString.Value(), false) == LWKeypadEntry::Outcome::Ignored) {
        boolVariable = false;
        return;
    }
    show();
    boolVariable = isKey && m_Entry.Text() == RightNum.Value();
    if (boolVariable) SendEvent(isTrue);
    else if (m_Entry.InputNum() == m_numLength) SendEvent(isFalse);
}

void TEL::show() {
    if (engine::TextMesh* t = outString.Get()) t->SetText(LWKeypadEntry::Tabbed(m_Entry.Text()));
}

}  // namespace lockwyn
