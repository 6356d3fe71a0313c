#pragma once
#include <optional>
#include <string_view>

namespace Jova {

class IConfigManager {
public:
    virtual ~IConfigManager() = default;
    // Fills the table from a text resource; `text` is empty when the resource is missing.
    virtual bool Init(std::optional<std::string_view> text) = 0;
    // Reads the text again in place of the rows held now (live reload while designing). A
    // text that fails to load leaves the rows as they were and answers false.
    virtual bool Reload(std::optional<std::string_view> text) = 0;
};

}  // namespace Jova
