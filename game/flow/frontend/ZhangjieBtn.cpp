/*
 * Opens a chapter's level page from its button, provided the player has a progress record for the
 * chapter's first level. The check is made once, in Start; a locked chapter keeps its lock and
 * gets no click listener.
 */
#include "game/flow/frontend/ZhangjieBtn.h"

#include "engine/core/Log.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/frontend/LevelChangeScene.h"
#include "game/flow/frontend/StageScene.h"

namespace lockwyn {

void ZhangjieBtn::describe(engine::TypeBuilder<ZhangjieBtn>& b) {
    b.Name("ZhangjieBtn").Field("suo", &ZhangjieBtn::suo).Field("ZhangjieNum", &ZhangjieBtn::ZhangjieNum);
}

// Chapter 1 gives "s1" and chapter 3 gives "s21".
std::string ZhangjieBtn::FirstLevelID(int chapter) { return "s" + std::to_string(chapter * 10 - 9); }

void ZhangjieBtn::Start() {
    if (!LWUserDataManager::SP().GetLevelData(FirstLevelID(ZhangjieNum))) return;
    m_Open = true;
    if (engine::GameObject* lock = suo.Get()) lock->SetActive(false);
    auto* button = gameObject().GetComponent<Jova::JVButtonScale>();
    if (!button) {
        engine::Log::Error("ZhangjieBtn on \"" + gameObject().Path() + "\" has no JVButtonScale to click");
        return;
    }
    const int chapter = ZhangjieNum;
    button->onClick.AddListener([chapter] {
        if (StageScene* page = StageScene::SP()) page->Hide();
        // Chapters count from 1 here and from 0 in show. The lock goes by id but the page by
        // Order, so chapter 3 matches its page only if "s21" is the 21st record.
        if (LevelChangeScene* levels = LevelChangeScene::SP()) levels->show(chapter - 1);
    });
}

}  // namespace lockwyn
