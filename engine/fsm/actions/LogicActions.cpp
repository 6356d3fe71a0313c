/*
 * Compares values and sends the event that fits the outcome. BranchAction drives it all: it calls
 * Test on entry, after finishing unless everyFrame is set, and again on each update. The Test
 * methods keep no state between calls, so with everyFrame the same outcome sends its event again
 * each frame.
 */
#include "engine/fsm/actions/LogicActions.h"

#include <cctype>
#include <cmath>

namespace engine::fsm {

void IntCompareAction::describe(TypeBuilder<IntCompareAction>& b) {
    b.Field("integer1", &IntCompareAction::integer1)
        .Field("integer2", &IntCompareAction::integer2)
        .Field("equal", &IntCompareAction::equal)
        .Field("lessThan", &IntCompareAction::lessThan)
        .Field("greaterThan", &IntCompareAction::greaterThan)
        .Field("everyFrame", &IntCompareAction::everyFrame);
}

void IntCompareAction::Test() {
    int a = integer1.Value(), c = integer2.Value();
    // Exactly one of the three events is picked, as two ints are always equal, less or greater.
    SendEvent(a == c ? equal : a < c ? lessThan : greaterThan);
}

void IntSwitchAction::describe(TypeBuilder<IntSwitchAction>& b) {
    b.Field("intVariable", &IntSwitchAction::intVariable)
        .Field("compareTo", &IntSwitchAction::compareTo)
        .Field("sendEvent", &IntSwitchAction::sendEvent)
        .Field("defaultEvent", &IntSwitchAction::defaultEvent)
        .Field("everyFrame", &IntSwitchAction::everyFrame);
}

void IntSwitchAction::Test() {
    // With no variable set there is nothing to compare, and the default event isn't sent either.
    if (intVariable.IsNone()) return;
    for (std::size_t i = 0; i < compareTo.size(); ++i)
        if (compareTo[i].Value() == intVariable.Value()) {
            // A match beyond the end of sendEvent sends nothing, and it still returns, so
            // defaultEvent is kept for values that match no entry. With compareTo 1, 2 and one
            // event, the value 2 is silent.
            if (i < sendEvent.size()) SendEvent(sendEvent[i]);
            return;
        }
    SendEvent(defaultEvent);
}

void BoolTestAction::describe(TypeBuilder<BoolTestAction>& b) {
    b.Field("boolVariable", &BoolTestAction::boolVariable)
        .Field("isTrue", &BoolTestAction::isTrue)
        .Field("isFalse", &BoolTestAction::isFalse)
        .Field("everyFrame", &BoolTestAction::everyFrame);
}

void BoolTestAction::Test() { SendEvent(boolVariable.Value() ? isTrue : isFalse); }

void StringCompareAction::describe(TypeBuilder<StringCompareAction>& b) {
    b.Field("stringVariable", &StringCompareAction::stringVariable)
        .Field("compareTo", &StringCompareAction::compareTo)
        .Field("equalEvent", &StringCompareAction::equalEvent)
        .Field("notEqualEvent", &StringCompareAction::notEqualEvent)
        .Field("storeResult", &StringCompareAction::storeResult)
        .Field("ignoreCase", &StringCompareAction::ignoreCase)
        .Field("everyFrame", &StringCompareAction::everyFrame);
}

void StringCompareAction::Test() {
    const std::string& a = stringVariable.Value();
    const std::string& c = compareTo.Value();
    // Different lengths settle it at once, and equal lengths let the loop index both strings by
    // the same i.
    bool same = a.size() == c.size();
    for (std::size_t i = 0; same && i < a.size(); ++i) {
        // The casts matter because std::tolower needs a value in the unsigned char range, and
        // plain char may be negative.
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(c[i]);
        // Case is ignored only when both bytes are ASCII; bytes from 128 up, such as those of
        // UTF-8 letters, must match exactly.
        same = ignoreCase && x < 128 && y < 128 ? std::tolower(x) == std::tolower(y) : x == y;
    }
    // Stored before the event goes out, so whatever the event sets off can already read the new
    // result.
    storeResult.Set(same);
    SendEvent(same ? equalEvent : notEqualEvent);
}

void FloatCompareAction::describe(TypeBuilder<FloatCompareAction>& b) {
    b.Field("float1", &FloatCompareAction::float1)
        .Field("float2", &FloatCompareAction::float2)
        .Field("tolerance", &FloatCompareAction::tolerance)
        .Field("equal", &FloatCompareAction::equal)
        .Field("lessThan", &FloatCompareAction::lessThan)
        .Field("greaterThan", &FloatCompareAction::greaterThan)
        .Field("everyFrame", &FloatCompareAction::everyFrame);
}

void FloatCompareAction::Test() {
    float a = float1.Value(), c = float2.Value();
    // The tolerance is inclusive: with 0.5, the values 1.0 and 1.5 are equal. The default of 0
    // asks for exact equality. A NaN fails both this test and a < c, so it ends up as greaterThan.
    if (std::fabs(a - c) <= tolerance.Value()) SendEvent(equal);
    else SendEvent(a < c ? lessThan : greaterThan);
}

}  // namespace engine::fsm
