/*
 * Carries out what a result panel's controller asks for: the display on showing, the ad changes
 * and the move behind each button. A move goes to the level manager at once, while the panel is
 * destroyed by a routine that first waits for the frame to end. Nothing is stored here, so replay
 * and next are decided by the level that is current at the click.
 */
#include "game/gameplay/panels/ResultPanel.h"

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/input/JVInputModule.h"
#include "game/ads/LWADSManager.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/flow/LevelManager.h"

namespace lockwyn {

namespace {

// The id is a by-value parameter, so the coroutine keeps its own copy after DelayClose has
// returned. The event manager is looked up after the wait, because it may be gone by then.
engine::Routine delayClose(int uiid) {
    co_await engine::EndOfFrame();
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(Jova::JVUIEvent::UIDestory, {uiid});
}

}  // namespace

void ResultPanel::Showed(const Jova::JVEventArg& userData, engine::Image* tagImg, const engine::RectTransform* adsBox,
                         const std::shared_ptr<const engine::AudioClip>& clip) {
    // A level that ended inside a global touch ban would leave the panel's buttons dead and the
    // player stuck: the ban ends with the level.
    if (Jova::JVDirector* director = Jova::JVDirector::SP())
        if (Jova::JVInputModule* input = director->JVInputModule()) input->SetBan(false);

    if (tagImg) {
        const bool hasPicture = !userData.IsNull();
        tagImg->SetEnabled(hasPicture);
        if (hasPicture) tagImg->SetSprite(userData.AsData<engine::Sprite>());
    }
    LWADSManager::HideBanner(LWADSManager::BannerAdsID);
    ShowRectAds(adsBox);
    if (clip)
        if (Jova::JVAudioManager* audio = Jova::JVAudioManager::SP()) audio->PlaySound(clip, false);
}

void ResultPanel::ShowRectAds(const engine::RectTransform* adsBox) {
    if (!adsBox) return;
    const engine::Vector3 p = adsBox->position();
    Jova::JVDirector* director = Jova::JVDirector::SP();
    LWADSManager::ShowBanner(LWADSManager::RectAdsID, engine::Vector2{p.x, p.y}, director ? director->MainCamera() : nullptr);
}

void ResultPanel::HideRectAds() { LWADSManager::HideBanner(LWADSManager::RectAdsID); }

void ResultPanel::DelayClose(int uiid) {
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->StartRoutine(delayClose(uiid));
}

void ResultPanel::Home() { LevelManager::SP().BackLevelScene(); }

void ResultPanel::Replay() {
    LevelManager& levels = LevelManager::SP();
    if (levels.CurLevelVo()) levels.ResetLevel();
    else levels.BackLevelScene();
}

void ResultPanel::Next() {
    LevelManager& levels = LevelManager::SP();
    const LevelVo* level = levels.CurLevelVo();
    // An empty NextID ends the chain, and then just a registered LevelOverAction handler lets the
    // player go on. A NextID such as "12" with no row in the level table counts as no next level,
    // even if such a handler exists.
    const bool onward = level && (level->NextID.empty() ? levels.LevelOverAction.Count() > 0
                                                        : LevelVoCfgMgr::SP().GetConfig(level->NextID) != nullptr);
    if (onward) levels.NextLevel();
    else levels.BackLevelScene();
}

}  // namespace lockwyn
