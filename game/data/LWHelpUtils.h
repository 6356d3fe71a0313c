#pragma once
// Small shared pieces of the game layer: the player's language code, the layer dragged bag items
// are placed under, and the reasons for hiding the stage buttons.
// (ChangeFSMState lives with the level flow in game/flow.)
#include <string>
#include <string_view>

#include "engine/object/Object.h"
#include "engine/object/RectTransform.h"

namespace engine::fsm {
class FsmComponent;
}  // namespace engine::fsm

namespace lockwyn {

class LWHelpUtils {
public:
    // Reason bits of LWUI_GameUI_VisbleStageBtnBox: hidden by a stage switch, by a camera action.
    static constexpr int StageVisbleBox_Switch_Mask = 1;
    static constexpr int StageVisbleBox_Camera_Mask = 2;

    // Set by the HUD while its view exists; reads empty once that view is gone.
    static inline engine::WeakRef<engine::RectTransform> ItemDragLayer;

    // The game's code for the device language ("en", "zh-cn", "zh-hk", "jp", "ko"), worked out
    // afresh on every call.
    static std::string SystemLanguage();
    // The mapping itself, from a device code such as "zh-hant-tw", "ja_JP" or "fr".
    static std::string LanguageCodeFor(std::string_view deviceLanguage);
    // Switches a started FSM to the state now; one not started yet begins there (game/flow).
    static void ChangeFSMState(engine::fsm::FsmComponent* fsm, const std::string& stateName);
};

}  // namespace lockwyn
