#pragma once
// What the input modules read, through one overridable layer over engine::Input, so that a
// module (or a test) can take input from elsewhere. Navigation axes and buttons are named:
// "Horizontal" (left/right keys), "Vertical" (down/up keys), "Submit" (return, space),
// "Cancel" (escape).
#include <string>

#include "engine/input/Input.h"

namespace engine {

class BaseInput {
public:
    virtual ~BaseInput() = default;
    virtual Vector2 mousePosition() const { return Input::mousePosition(); }
    virtual Vector2 mouseScrollDelta() const { return Input::mouseScrollDelta(); }
    virtual bool mousePresent() const { return Input::mousePresent(); }
    virtual bool GetMouseButton(int button) const { return Input::GetMouseButton(button); }
    virtual bool GetMouseButtonDown(int button) const { return Input::GetMouseButtonDown(button); }
    virtual bool GetMouseButtonUp(int button) const { return Input::GetMouseButtonUp(button); }

    virtual bool touchSupported() const { return Input::touchSupported(); }
    virtual int touchCount() const { return Input::touchCount(); }
    virtual Touch GetTouch(int index) const { return Input::GetTouch(index); }

    // -1, 0 or 1 from the keys bound to the axis; 0 for an unknown axis.
    virtual float GetAxisRaw(const std::string& axisName) const;
    virtual bool GetButtonDown(const std::string& buttonName) const;
};

}  // namespace engine
