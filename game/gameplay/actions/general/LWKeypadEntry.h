#pragma once
// The entry of the telephone keypad actions (TEL, OrnTel): the keys taken so far, one cell per
// key, with placeholders standing for the positions still open in fixed-length mode. Kept by
// the action between entries of its state, so each entry handles one key.
#include <string>
#include <vector>

namespace lockwyn {

class LWKeypadEntry {
public:
    // What a key did to the entry.
    enum class Outcome {
        Ignored,  // the entry was full; nothing changed
        Changed,  // taken (or a delete with nothing to delete)
    };

    // Number of characters (code points) of a text: the code length of a right code.
    static int CharCount(const std::string& text);
    // Every character followed by a tab, as the keypad display shows an entry.
    static std::string Tabbed(const std::string& text);

    // Fixed length: `length` placeholders and no key taken.
    void Reset(int length, const std::string& placeholder);
    // Nothing taken and nothing shown.
    void Clear();

    // Fixed length. "-1" deletes the last key entered (its position shows the placeholder
    // again); "-2" clears when `clearKey` is set, otherwise it is a key like any other; any
    // other key fills the next position unless all `length` are taken.
    Outcome EnterFixed(const std::string& key, int length, const std::string& placeholder, bool clearKey);
    // Free length: "-1" removes the last key, "-2" clears, any other key is appended unless
    // `maxLength` keys are taken. False when the key changed nothing.
    bool EnterFree(const std::string& key, int maxLength);

    std::string Text() const;
    int InputNum() const { return m_InputNum; }

private:
    std::vector<std::string> m_Cells;
    int m_InputNum = 0;
};

}  // namespace lockwyn
