#pragma once

namespace lockwyn {

// Key messages of the telephone keypads: not digits, so they can't clash with a key press.
class OrnMes {
public:
    static constexpr const char* Delect = "-1";  // delete the last digit
    static constexpr const char* Clear = "-2";   // clear the number
};

}  // namespace lockwyn
