#include "sdk/desktop/DesktopAdsDriver.h"

#include "framework/core/JVDirector.h"
#include "engine/object/Component.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "sdk/desktop/DesktopAdNetwork.h"

namespace Jova {

void DesktopAdsDriver::Ensure() {
    static bool made = false;
    if (made) return;
    made = true;
    engine::GameObject& go = engine::GameObject::Create("DesktopAds");
    go.SetHidden(true);
    go.AddComponent<DesktopAdsDriver>();
    engine::DontDestroyOnLoad(go);
}

void DesktopAdsDriver::Update() {
    DesktopAdNetwork* network = DesktopAdNetwork::Active();
    if (!network) return;
    if (network->OverlayShown()) {
        if (engine::Input::GetMouseButtonDown(0)) network->TapAt(engine::Input::mousePosition());
        for (const auto& touch : engine::Input::touches())
            if (touch.phase == engine::TouchPhase::Began && network->TapAt(touch.position)) break;
    }
    network->Advance(engine::Time::unscaledDeltaTime());
    HoldGameInput(network->OverlayShown());
}

void DesktopAdsDriver::HoldGameInput(bool hold) {
    // A full-screen ad covers the game: taps go to the ad alone, so the game's pointer input
    // module is switched off meanwhile. Only a switch made here is undone.
    JVDirector* director = JVDirector::SP();
    engine::Component* module = director ? director->JVInputModule<engine::Component>() : nullptr;
    if (!module) return;
    if (hold && !m_HeldInput && module->enabled()) {
        module->SetEnabled(false);
        m_HeldInput = true;
    } else if (!hold && m_HeldInput) {
        module->SetEnabled(true);
        m_HeldInput = false;
    }
}

}  // namespace Jova
