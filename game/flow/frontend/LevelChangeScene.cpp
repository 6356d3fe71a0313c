/*
 * Fills one page of level buttons from the level table and the player's progress, and starts the
 * level whose button is chosen. Each show sorts all the records again, takes the ten that belong
 * to the chapter and matches them to button slots, making a button only where a slot has none yet.
 * A choice comes back through the handler set in makeItem and goes on to the level manager. The
 * page and the chapter page take turns: the back button hides this one and shows the other.
 */
#include "game/flow/frontend/LevelChangeScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/scene/TemplateInstantiate.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/frontend/StageScene.h"

namespace lockwyn {

void LevelChangeScene::describe(engine::TypeBuilder<LevelChangeScene>& b) {
    b.Name("LevelChangeScene");
    b.Field("m_ItemTemplate", &LevelChangeScene::m_ItemTemplate).Field("m_Box", &LevelChangeScene::m_Box);
    b.Field("m_fanhuiBtn", &LevelChangeScene::m_fanhuiBtn).Field("m_scrollRect", &LevelChangeScene::m_scrollRect);
}

void LevelChangeScene::Awake() { s_SP = engine::WeakRef<LevelChangeScene>(this); }

void LevelChangeScene::OnDestroy() {
    // Cleared only if it still points here; a newer page may have put itself in s_SP before this
    // one goes.
    if (s_SP.Get() == this) s_SP.Reset();
}

void LevelChangeScene::Start() {
    Hide();
    if (Jova::JVButtonScale* back = m_fanhuiBtn.Get()) {
        // The listener holds a weak reference, so a click after the page is gone skips the Hide.
        engine::WeakRef<LevelChangeScene> self(this);
        back->onClick.AddListener([self] {
            if (LevelChangeScene* page = self.Get()) page->Hide();
            if (StageScene* chapters = StageScene::SP()) chapters->Show();
        });
    }
}

void LevelChangeScene::Hide() { gameObject().SetActive(false); }

std::vector<StageItem*> LevelChangeScene::Items() const {
    std::vector<StageItem*> out;
    for (const auto& item : m_ItemList)
        if (StageItem* i = item.Get()) out.push_back(i);
    return out;
}

// Copies the template into m_Box, connects its choice to this page and appends it to m_ItemList.
// As show walks the slots in order, a button made for the first time lands at the index of its
// slot. Returns null, with the list unchanged, when no usable button can be made.
StageItem* LevelChangeScene::makeItem() {
    engine::RectTransform* box = m_Box.Get();
    if (!m_ItemTemplate || !box) {
        engine::Log::Error("LevelChangeScene on \"" + gameObject().Path() + "\" needs m_ItemTemplate and m_Box");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(m_ItemTemplate, box);
    if (!copy) return nullptr;
    StageItem* item = copy->GetComponent<StageItem>();
    if (!item) {
        engine::Log::Error("LevelChangeScene: the level button template \"" +
                           engine::Resources::PathOf(m_ItemTemplate.get()) + "\" has no StageItem on its root");
        // The copy is already under m_Box, so it has to be removed or it would stay there as a
        // dead button.
        engine::Destroy(copy);
        return nullptr;
    }
    engine::WeakRef<LevelChangeScene> self(this);
    item->OnSelectedHanld = [self](StageItem& chosen) {
        if (LevelChangeScene* page = self.Get()) page->onSelectLevel(chosen);
    };
    m_ItemList.emplace_back(item);
    return item;
}

void LevelChangeScene::show(int guanqia) {
    gameObject().SetActive(true);

    m_Lists.clear();
    for (const auto& [id, record] : LevelVoCfgMgr::SP().ItemTable()) m_Lists.push_back(record);
    // Records with the same Order keep the sequence in which the table gave them, so the pages do
    // not shuffle between shows.
    std::stable_sort(m_Lists.begin(), m_Lists.end(), [](const LevelVo& x, const LevelVo& y) { return x.Order < y.Order; });

    LWUserDataManager& user = LWUserDataManager::SP();
    // Chapter 2 starts at index 20 and covers 20 to 29, shown as levels 21 to 30. With 25 records,
    // indexes 25 to 29 have no level and their slots are hidden.
    const int first = guanqia * LevelsPerChapter;
    for (int slot = 0; slot < LevelsPerChapter; ++slot) {
        const int a = first + slot;
        const bool hasLevel = a >= 0 && a < static_cast<int>(m_Lists.size());
        StageItem* item = slot < static_cast<int>(m_ItemList.size()) ? m_ItemList[slot].Get() : nullptr;
        if (!hasLevel) {
            // A shorter last chapter: the places without a level stay empty.
            if (item) item->gameObject().SetActive(false);
            continue;
        }
        const LevelVo& r = m_Lists[static_cast<std::size_t>(a)];
        auto data = user.GetLevelData(r.ID);
        // No progress record for the level means it is locked.
        const int lockType = data ? data->Type : StageItem::Locked;
        if (!item) {
            item = makeItem();
            // The next slots would use the same template and box, so the loop ends here; the
            // scroll position is still reset below.
            if (!item) break;
        }
        // Named after the level's number, so each button can be found by name (scripts, tests).
        item->gameObject().SetName(m_ItemTemplate->name() + std::to_string(a + 1));
        // The button may have been hidden by a shorter chapter shown before.
        item->gameObject().SetActive(true);
        item->InitData(r.ID, a + 1, lockType, r.Img);
    }

    engine::ScrollRect* scroll = m_scrollRect.Get();
    engine::RectTransform* content = scroll && scroll->content() ? scroll->content() : m_Box.Get();
    // Moves the content's top edge back to its anchor, so the scroll position of the last chapter
    // does not carry over; x is kept.
    if (content) content->SetOffsetMax({content->offsetMax().x, 0});
}

void LevelChangeScene::onSelectLevel(StageItem& item) { LevelManager::SP().CreateLevel(item.LevelID()); }

}  // namespace lockwyn
