/*
 * Ends a level in a fixed order: stop the drag, cut scene taps, lift the global ban, then tell the
 * rest of the game through the event bus. Win and Lose share that path and differ in the panel id
 * and the LevelWin event. The camera and input module lookups ask the director first and fall back
 * to the engine's current objects.
 */
#include "game/gameplay/actions/LWGameEnding.h"

#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/fsm/Params.h"
#include "engine/fsm/StateAction.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/drag/DragManager.h"
#include "framework/ui/input/JVInputModule.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"

namespace lockwyn {

engine::Camera* LWGameEnding::MainCamera() {
    if (Jova::JVDirector* director = Jova::JVDirector::SP())
        if (engine::Camera* camera = director->MainCamera()) return camera;
    return engine::Camera::main();
}

void LWGameEnding::SetSceneTouch(bool on) {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    if (auto* raycaster = camera->gameObject().GetComponent<engine::Physics2DRaycaster>()) raycaster->SetEnabled(on);
}

Jova::JVInputModule* LWGameEnding::InputModule() {
    if (Jova::JVDirector* director = Jova::JVDirector::SP())
        if (Jova::JVInputModule* module = director->JVInputModule()) return module;
    engine::EventSystem* events = engine::EventSystem::current();
    // The cast gives null when the current module is of another type, so callers have to check the
    // result.
    return events ? dynamic_cast<Jova::JVInputModule*>(events->currentInputModule()) : nullptr;
}

Jova::JVEventArg LWGameEnding::Picture(const engine::fsm::StateAction& action, const engine::fsm::FsmObject& sprite) {
    // An unset parameter or an empty value counts as no picture and gives no warning.
    if (sprite.IsNone()) return {};
    engine::fsm::ObjectValue v = sprite.Value();
    if (v.IsEmpty()) return {};
    // Sprites are immutable once made; the panels' images just hold them non-const.
    std::shared_ptr<engine::Sprite> s = std::const_pointer_cast<engine::Sprite>(v.Resource<engine::Sprite>());
    if (!s) {
        action.LogWarning("the value given as sprite is not a sprite; the result panel shows none");
        return {};
    }
    return Jova::JVEventArg(s);
}

void LWGameEnding::Win(const Jova::JVEventArg& picture) { end(true, picture); }
void LWGameEnding::Lose(const Jova::JVEventArg& picture) { end(false, picture); }

void LWGameEnding::end(bool win, const Jova::JVEventArg& picture) {
    Jova::DragManager::SP().ForceDestroy();
    SetSceneTouch(false);
    // A global touch ban left on by the level would make the result panel unpressable: the
    // ended level has no way to lift it any more.
    if (Jova::JVInputModule* module = InputModule()) module->SetBan(false);
    Jova::JVEventManager* bus = Jova::JVEventManager::SP();
    // Without a bus the touch changes above still stand, but no panel is asked for and no event
    // goes out.
    if (!bus) return;
    const int panel = win ? LWUIConfig::GameWinPanel : LWUIConfig::GameLosePanel;
    // Here false means touch is not allowed, the reverse of SetBan(false) above, which lifts a
    // ban.
    bus->ExecuteEvent(LWEvent::GameTouchBan, {false});
    if (win) bus->ExecuteEvent(LWEvent::LevelWin);
    // The picture is sent ahead of UIShow, so that it is on its way before the panel is asked to
    // open.
    if (!picture.IsNull()) bus->ExecuteEvent(Jova::JVUIEvent::UIUserData, {panel, picture});
    bus->ExecuteEvent(Jova::JVUIEvent::UIShow, {panel});
    bus->ExecuteEvent(LWEvent::GameOver);
}

}  // namespace lockwyn
