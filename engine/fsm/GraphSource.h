#pragma once
// Where graph and globals assets come from: by default the engine's resources (a resource path
// "Fsm/Door" is <assets>/Resources/Fsm/Door.json). Tests and tools may swap the source.
#include <functional>
#include <string>

namespace engine::fsm {

struct GraphText {
    std::string text;
    std::string file;  // named in messages
};

// Answers false with a reason when there is nothing at the path.
using TextSource = std::function<bool(const std::string& resourcePath, GraphText& out, std::string& error)>;

void SetTextSource(TextSource source);  // an empty source restores the default
bool LoadGraphText(const std::string& resourcePath, GraphText& out, std::string& error);

}  // namespace engine::fsm
