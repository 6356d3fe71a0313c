#pragma once
// Base of the game's launch class: the director makes it once at start and calls StartUp.
namespace Jova {

class JVLaunchApp {
public:
    virtual ~JVLaunchApp() = default;
    JVLaunchApp(const JVLaunchApp&) = delete;
    JVLaunchApp& operator=(const JVLaunchApp&) = delete;

    // Called once, at the end of the director's start.
    virtual void StartUp() = 0;

protected:
    JVLaunchApp() = default;
};

}  // namespace Jova
