/*
 * Connects the HUD view to the event bus and to the current level. Creation subscribes the
 * handlers, wires the four buttons and fills in the level's number and picture; from then on bus
 * events change the view, and clicks go out as UI events. Whether the stage button box shows
 * depends on one bit mask shared by the click handlers and the visibility event. Destruction
 * undoes the subscriptions and the shared drag layer.
 */
#include "game/gameplay/hud/GameUICtrl.h"

#include <string>

#include "engine/object/RectTransform.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "game/data/LWHelpUtils.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/data/tables/LevelImgVoCfgMgr.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/flow/LevelManager.h"
#include "game/gameplay/panels/PanelHost.h"
#include "game/gameplay/panels/PanelButtons.h"
#include "game/gameplay/panels/PanelPicture.h"

namespace lockwyn {

namespace {

void setEnabled(const engine::WeakRef<Jova::JVButtonScale>& button, bool on) {
    if (Jova::JVButtonScale* b = button.Get()) b->SetEnabled(on);
}

}  // namespace

void GameUICtrl::created() {
    GameUI* view = View();
    // The controller can outlive a view, so hide reasons left from the previous one are dropped
    // here.
    m_VisbleTag = 0;

    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) {
        // The last argument names the owner of the subscription; destoryed() passes the same
        // pointer to RemoveAllEvent to drop all five at once.
        bus->AddEvent(LWEvent::LWUI_GameUI_UpdateStageBtn, Jova::JVEventHandler::Of<&GameUICtrl::onUpdateStageBtn>(this), this);
        bus->AddEvent(LWEvent::LWUI_GameUI_UpdateTipBtn, Jova::JVEventHandler::Of<&GameUICtrl::onUpdateTipBtn>(this), this);
        bus->AddEvent(LWEvent::LWUI_GameUI_VisbleStageBtnBox, Jova::JVEventHandler::Of<&GameUICtrl::onVisbleStageBtnBox>(this), this);
        bus->AddEvent(LWEvent::LWUI_GameUI_AddChild, Jova::JVEventHandler::Of<&GameUICtrl::onAddChild>(this), this);
        bus->AddEvent(LWEvent::GameTouchBan, Jova::JVEventHandler::Of<&GameUICtrl::onGameTouchBan>(this), this);
    }

    LWHelpUtils::ItemDragLayer = engine::WeakRef<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&view->transform()));

    WireButton(view->PreStageBtn, [this] { onClickPreStage(); });
    WireButton(view->NextStageBtn, [this] { onClickNextStage(); });
    WireButton(view->TipBtn, [this] { onClickTipBtn(); });
    WireButton(view->MenuBtn, [this] { onClickMenuBtn(); });

    const LevelVo* level = LevelManager::SP().CurLevelVo();
    // Order counts from 0, so Order 4 is shown as 5; without a current level the text is emptied.
    if (engine::Text* txt = view->LevelTxt.Get()) txt->SetText(level ? std::to_string(level->Order + 1) : std::string());
    if (engine::Image* img = view->ItemImg.Get()) {
        const LevelImgVo* pic = level ? LevelImgVoCfgMgr::SP().GetConfig(level->ID) : nullptr;
        ShowPicture(img, pic ? pic->ItemImg : std::string());
    }

    // A tip may have been unlocked before this view existed, in which case no event would come to
    // light the button.
    updateTipBtn();
}

void GameUICtrl::destoryed() {
    LWHelpUtils::ItemDragLayer.Reset();
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->RemoveAllEvent(this);
}

void GameUICtrl::onUpdateStageBtn(std::string_view, const Jova::JVEventArgs& args) {
    GameUI* view = View();
    if (!view) return;
    // The value tells where the stage lies: 0 shows only next, 1 shows both, 2 shows only
    // previous, and other values hide both.
    const int p = args.Int(0);
    ShowButton(view->PreStageBtn, p == 1 || p == 2);
    ShowButton(view->NextStageBtn, p == 0 || p == 1);
}

void GameUICtrl::onUpdateTipBtn(std::string_view, const Jova::JVEventArgs&) { updateTipBtn(); }

void GameUICtrl::updateTipBtn() {
    GameUI* view = View();
    const LevelVo* level = LevelManager::SP().CurLevelVo();
    if (!view || !level) return;
    auto data = LWUserDataManager::SP().GetLevelData(level->ID);
    // Only ever switches to the lit sprite; with nothing unlocked the button keeps the picture it
    // has.
    if (!data || !(data->IsAnswer || data->IsTip)) return;
    Jova::JVButtonScale* tip = view->TipBtn.Get();
    if (engine::Image* img = tip ? tip->gameObject().GetComponent<engine::Image>() : nullptr) img->SetSprite(view->TipLight);
}

void GameUICtrl::onVisbleStageBtnBox(std::string_view, const Jova::JVEventArgs& args) {
    visbleStageBtnBox(args.Bool(0), args.Int(1));
}

void GameUICtrl::visbleStageBtnBox(bool visible, int mask) {
    // Each hide reason owns its bit, so one caller cannot reveal the box while another still wants
    // it hidden. With masks 1 and 2 both set the tag is 3; clearing 1 leaves 2 and the box stays
    // hidden until 2 is cleared as well.
    if (visible) m_VisbleTag &= ~mask;
    else m_VisbleTag |= mask;
    if (GameUI* view = View())
        if (engine::GameObject* box = view->StageBtnBox.Get()) box->SetActive(m_VisbleTag == 0);
}

void GameUICtrl::onAddChild(std::string_view, const Jova::JVEventArgs& args) {
    if (GameUI* view = View()) AttachPanelTo(view->transform(), args);
}

void GameUICtrl::onGameTouchBan(std::string_view, const Jova::JVEventArgs& args) {
    GameUI* view = View();
    if (!view) return;
    // Despite the event's name, true means that touch is allowed, so the value goes to the buttons
    // as it is.
    const bool allowed = args.Bool(0);
    setEnabled(view->NextStageBtn, allowed);
    setEnabled(view->PreStageBtn, allowed);
}

void GameUICtrl::onClickNextStage() {
    // Hides the box before the request goes out. The bit stays set until an
    // LWUI_GameUI_VisbleStageBtnBox event clears it with the same mask, or a new view is created.
    visbleStageBtnBox(false, LWHelpUtils::StageVisbleBox_Switch_Mask);
    sendUIEvent(LWEvent::ChangeStage, {1});
}

void GameUICtrl::onClickPreStage() {
    visbleStageBtnBox(false, LWHelpUtils::StageVisbleBox_Switch_Mask);
    sendUIEvent(LWEvent::ChangeStage, {-1});
}

void GameUICtrl::onClickTipBtn() { sendUIEvent(Jova::JVUIEvent::UIShow, {LWUIConfig::TipPanel}); }

void GameUICtrl::onClickMenuBtn() { sendUIEvent(Jova::JVUIEvent::UIShow, {LWUIConfig::SetUpPanel}); }

}  // namespace lockwyn
