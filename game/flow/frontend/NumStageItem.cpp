/*
 * Draws one level button from the data the level page gives it and reports taps back to that page.
 * InitData stores the values and then redraws the lock state and the achievement badge from them.
 * The same button is filled again for other chapters, so each redraw has to cover what the last
 * level left behind.
 */
#include "game/flow/frontend/NumStageItem.h"

#include "engine/core/Log.h"
#include "engine/resource/ResourceTypes.h"
#include "game/data/tables/AchievementVoCfgMgr.h"
#include "game/data/progress/LWUserDataManager.h"

namespace lockwyn {

void NumStageItem::describe(engine::TypeBuilder<NumStageItem>& b) {
    b.Name("NumStageItem");
    b.Field("m_LevelImg", &NumStageItem::m_LevelImg).Field("m_passImg", &NumStageItem::m_passImg);
    b.Field("m_IdelImg", &NumStageItem::m_IdelImg).Field("m_Num", &NumStageItem::m_Num);
    b.Field("m_Ach", &NumStageItem::m_Ach).Field("m_Achkuang", &NumStageItem::m_Achkuang);
    b.Field("m_sprite", &NumStageItem::m_sprite);
}

void NumStageItem::InitData(const std::string& levelID, int levelNum, int lockType, const std::string& imgPath) {
    m_levelNum = levelNum;
    m_levelID = levelID;
    m_lockType = lockType;
    m_imgPath = imgPath;
    if (engine::Text* num = m_Num.Get()) num->SetText(std::to_string(levelNum));
    // Called directly and not through SetLockType, which returns early on an unchanged type: a
    // reused button going from one open level to another would keep the old picture.
    updateLock();
    updateAch();
}

void NumStageItem::SetLockType(int value) {
    if (value == m_lockType) return;
    m_lockType = value;
    updateLock();
}

void NumStageItem::SetSelectType(int value) {
    if (value != m_selectType) m_selectType = value;
}

void NumStageItem::updateLock() {
    // An unknown lock type leaves the picture and the passed mark as they were.
    if (m_lockType != Locked && m_lockType != Open && m_lockType != Passed) return;
    if (engine::Image* pass = m_passImg.Get()) pass->gameObject().SetActive(m_lockType == Passed);
    engine::Image* picture = m_LevelImg.Get();
    if (!picture) return;
    // A locked level shows the shared m_IdelImg, and its own picture is not loaded. A missing
    // m_IdelImg gives no warning, only an empty place.
    std::shared_ptr<engine::Sprite> sprite = m_lockType == Locked ? m_IdelImg : engine::LoadSprite(m_imgPath);
    if (!sprite && m_lockType != Locked)
        engine::Log::Warning("level \"" + m_levelID + "\": no level picture \"" + m_imgPath + "\"");
    // Without a picture the place stays empty (rather than a blank box); the button still works.
    picture->SetSprite(sprite);
    picture->SetEnabled(sprite != nullptr);
}

void NumStageItem::updateAch() {
    engine::GameObject* frame = m_Achkuang.Get();
    // The level number doubles as the achievement's key. Without an achievement for it, only the
    // frame is hidden and the badge picture is left alone.
    if (!AchievementVoCfgMgr::SP().GetConfig(m_levelNum)) {
        if (frame) frame->SetActive(false);
        return;
    }
    if (frame) frame->SetActive(true);
    const std::size_t which = LWUserDataManager::SP().IsAchievement(m_levelNum) ? 1 : 0;
    // An earned achievement takes m_sprite[1]; if the list holds just one sprite, index 1 is out
    // of range and the badge gets none.
    if (engine::Image* badge = m_Ach.Get())
        badge->SetSprite(which < m_sprite.size() ? m_sprite[which] : nullptr);
}

void NumStageItem::OnPointerClick(engine::PointerEventData&) {
    if (m_lockType != Locked && OnSelectedHanld) OnSelectedHanld(*this);
}

}  // namespace lockwyn
