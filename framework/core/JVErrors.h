#pragma once
// The null-reference error the director raises at start-up when the engine-configuration asset
// or the launch class is missing. It is reported as an error line and the program goes on.
#include <stdexcept>
#include <string>

namespace Jova {

class JVNullReferenceError : public std::runtime_error {
public:
    explicit JVNullReferenceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Jova
