/*
 * Keeps a list of cells and a count of the keys taken, which the two modes use differently. After
 * a reset, placeholders fill the open positions, so there can be more cells than keys; in free
 * mode both grow and shrink together. Text joins all cells, placeholders included, so only
 * InputNum tells how full an entry is.
 */
#include "game/gameplay/actions/general/LWKeypadEntry.h"

#include "engine/core/Utf8.h"
#include "game/flow/registries/OrnMes.h"

namespace lockwyn {

int LWKeypadEntry::CharCount(const std::string& text) { return static_cast<int>(engine::DecodeUtf8(text).size()); }

std::string LWKeypadEntry::Tabbed(const std::string& text) {
    std::string out;
    // Works on code points, so a multi-byte character stays whole and gets a single tab.
    for (char32_t cp : engine::DecodeUtf8(text)) {
        engine::AppendUtf8(out, cp);
        out += '\t';
    }
    return out;
}

void LWKeypadEntry::Reset(int length, const std::string& placeholder) {
    m_InputNum = 0;
    // A negative length would turn into a huge size in the cast, so it counts as 0.
    m_Cells.assign(static_cast<std::size_t>(length > 0 ? length : 0), placeholder);
}

void LWKeypadEntry::Clear() {
    m_InputNum = 0;
    m_Cells.clear();
}

LWKeypadEntry::Outcome LWKeypadEntry::EnterFixed(const std::string& key, int length, const std::string& placeholder,
                                                 bool clearKey) {
    if (key == OrnMes::Delect) {
        if (m_InputNum > 0) {
            --m_InputNum;
            // An entry made without a reset has no cell past the last key; never index past it.
            if (static_cast<std::size_t>(m_InputNum) < m_Cells.size()) m_Cells[m_InputNum] = placeholder;
        }
        return Outcome::Changed;
    }
    if (clearKey && key == OrnMes::Clear) {
        Clear();
        if (length > 0) Reset(length, placeholder);
        return Outcome::Changed;
    }
    if (m_InputNum >= length) return Outcome::Ignored;
    ++m_InputNum;
    // After a reset the key overwrites a placeholder, otherwise it adds a cell. With length 4 and
    // placeholder "_", keys 1 and 2 give "12__", and a delete then gives "1___".
    if (m_Cells.size() < static_cast<std::size_t>(m_InputNum)) m_Cells.push_back(key);
    else m_Cells[m_InputNum - 1] = key;
    return Outcome::Changed;
}

bool LWKeypadEntry::EnterFree(const std::string& key, int maxLength) {
    if (key == OrnMes::Delect) {
        if (m_InputNum <= 0) return false;
        --m_InputNum;
        if (!m_Cells.empty()) m_Cells.pop_back();
        return true;
    }
    if (key == OrnMes::Clear) {
        Clear();
        return true;
    }
    // Counts keys, not characters. Delete and clear are handled above, so they still work on a
    // full entry.
    if (m_InputNum + 1 > maxLength) return false;
    ++m_InputNum;
    m_Cells.push_back(key);
    return true;
}

std::string LWKeypadEntry::Text() const {
    std::string out;
    for (const std::string& c : m_Cells) out += c;
    return out;
}

}  // namespace lockwyn
