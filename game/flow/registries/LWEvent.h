#pragma once

namespace lockwyn {

// The game's tags on the event bus. Arguments, in order, are given beside each tag.
class LWEvent {
public:
    // bool: touch allowed (false blocks the level's touch input)
    static constexpr const char* GameTouchBan = "GameTouchBan";
    // none
    static constexpr const char* GameOver = "GameOver";
    // int: item id
    static constexpr const char* PickUpItem = "PickUpItem";
    // int: item id; bool: delete the whole stack
    static constexpr const char* DeleteItem = "DeleteItem";
    // none
    static constexpr const char* BagAddItem = "BagAddItem";
    // the bag item being dragged
    static constexpr const char* BagDragItem = "BagDragItem";
    // bool: the dropped item is used up
    static constexpr const char* BagItemDrop = "BagItemDrop";
    // int step (+1 / -1), or int 0 and int stage number to go to
    static constexpr const char* ChangeStage = "ChangeStage";
    // none
    static constexpr const char* LevelWin = "LevelWin";
    // int: achievement id
    static constexpr const char* Achievement = "Achievement";
    // none
    static constexpr const char* ShowRectADS = "ShowRectADS";
    // int: stage button state (-1 single stage, 0 first, 1 middle, 2 last)
    static constexpr const char* LWUI_GameUI_UpdateStageBtn = "LWUI_GameUI_UpdateStageBtn";
    // bool: visible; int: reason mask (LWHelpUtils::StageVisbleBox_*_Mask)
    static constexpr const char* LWUI_GameUI_VisbleStageBtnBox = "LWUI_GameUI_VisbleStageBtnBox";
    // the view to place under the HUD
    static constexpr const char* LWUI_GameUI_AddChild = "LWUI_GameUI_AddChild";
    // none
    static constexpr const char* LWUI_GameUI_UpdateTipBtn = "LWUI_GameUI_UpdateTipBtn";
};

}  // namespace lockwyn
