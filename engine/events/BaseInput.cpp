/*
 * Answers named axes and buttons straight from the keyboard state in Input, keeping nothing
 * between calls, so an override can replace either query alone.
 */
#include "engine/events/BaseInput.h"

namespace engine {

// Both keys of an axis add up, so holding left and right together gives 1 - 1 = 0.
float BaseInput::GetAxisRaw(const std::string& axisName) const {
    float v = 0;
    if (axisName == "Horizontal") {
        if (Input::GetKey(KeyCode::Right)) v += 1;
        if (Input::GetKey(KeyCode::Left)) v -= 1;
    } else if (axisName == "Vertical") {
        if (Input::GetKey(KeyCode::Up)) v += 1;
        if (Input::GetKey(KeyCode::Down)) v -= 1;
    }
    return v;
}

bool BaseInput::GetButtonDown(const std::string& buttonName) const {
    if (buttonName == "Submit") return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
    if (buttonName == "Cancel") return Input::GetKeyDown(KeyCode::Escape);
    // Tells only that a direction key went down; the direction itself comes from GetAxisRaw.
    if (buttonName == "Horizontal") return Input::GetKeyDown(KeyCode::Left) || Input::GetKeyDown(KeyCode::Right);
    if (buttonName == "Vertical") return Input::GetKeyDown(KeyCode::Up) || Input::GetKeyDown(KeyCode::Down);
    return false;
}

}  // namespace engine
