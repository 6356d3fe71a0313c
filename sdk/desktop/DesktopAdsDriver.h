#pragma once
// Moves the active desktop ad network on by each frame's unscaled time and closes its overlay
// when the close button is tapped or clicked. Lives on a hidden object kept across scenes.
#include "engine/object/Behaviour.h"

namespace Jova {

class DesktopAdsDriver final : public engine::Behaviour {
public:
    // Makes the driver's object once per process.
    static void Ensure();
    const char* TypeName() const override { return "DesktopAdsDriver"; }

protected:
    void Update() override;

private:
    void HoldGameInput(bool hold);
    bool m_HeldInput = false;
};

}  // namespace Jova
