#pragma once
// The level page of "StageScene": the ten levels of one chapter as buttons in a scroll view,
// with number, picture, lock state, passed mark and achievement badge. The buttons are made
// from m_ItemTemplate on first need and reused for every chapter shown. A chapter with fewer
// than ten levels shows only the buttons that have one. Hidden until a chapter is chosen; its
// back button returns to the chapter page.
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "game/data/records/LevelVo.h"
#include "game/flow/frontend/StageItem.h"

namespace lockwyn {

class LevelChangeScene : public engine::Behaviour {
public:
    static constexpr int LevelsPerChapter = 10;

    const char* TypeName() const override { return "LevelChangeScene"; }
    static void describe(engine::TypeBuilder<LevelChangeScene>& b);

    static LevelChangeScene* SP() { return s_SP.Get(); }
    // Every level record by Order, as of the last show.
    static const std::vector<LevelVo>& Lists() { return m_Lists; }

    // Shows the level page of chapter `guanqia`, counted from 0.
    void show(int guanqia);
    void Hide();

    // The buttons made so far, in their places.
    std::vector<StageItem*> Items() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onSelectLevel(StageItem& item);
    StageItem* makeItem();

    static inline std::vector<LevelVo> m_Lists;
    static inline engine::WeakRef<LevelChangeScene> s_SP;

    std::shared_ptr<const engine::ObjectTemplate> m_ItemTemplate;
    std::vector<engine::WeakRef<StageItem>> m_ItemList;
    engine::WeakRef<engine::RectTransform> m_Box;
    engine::WeakRef<Jova::JVButtonScale> m_fanhuiBtn;
    engine::WeakRef<engine::ScrollRect> m_scrollRect;
    engine::WeakRef<StageItem> m_SelectedItem;  // not used
};

}  // namespace lockwyn
