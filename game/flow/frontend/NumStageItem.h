#pragma once
// The game's level button: the level's number and picture, the passed mark, and the badge of
// the level's achievement (achievement n belongs to level n). A tap on an open or passed level
// chooses it; a tap on a locked one does nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventHandlers.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/frontend/StageItem.h"

namespace lockwyn {

class NumStageItem : public StageItem, public engine::IPointerClickHandler {
public:
    const char* TypeName() const override { return "NumStageItem"; }
    static void describe(engine::TypeBuilder<NumStageItem>& b);

    void InitData(const std::string& levelID, int levelNum, int lockType, const std::string& imgPath) override;
    int LockType() const override { return m_lockType; }
    void SetLockType(int value) override;
    int SelectType() const override { return m_selectType; }
    void SetSelectType(int value) override;
    const std::string& LevelID() const override { return m_levelID; }
    int LevelNum() const { return m_levelNum; }

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void updateLock();
    void updateAch();

    engine::WeakRef<engine::Image> m_LevelImg;
    engine::WeakRef<engine::Image> m_passImg;
    std::shared_ptr<engine::Sprite> m_IdelImg;
    engine::WeakRef<engine::Text> m_Num;
    engine::WeakRef<engine::Image> m_Ach;
    engine::WeakRef<engine::GameObject> m_Achkuang;
    std::string m_imgPath;
    int m_levelNum = 0;
    // [0] the achievement not earned, [1] earned.
    std::vector<std::shared_ptr<engine::Sprite>> m_sprite;
};

}  // namespace lockwyn
