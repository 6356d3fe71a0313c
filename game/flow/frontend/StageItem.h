#pragma once
// One level button of the level page. Lock types: 0 locked (no record of the level in the
// player's progress), 1 open, 2 passed.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

class StageItem : public engine::Behaviour {
public:
    static constexpr int Locked = 0;
    static constexpr int Open = 1;
    static constexpr int Passed = 2;

    static void describe(engine::TypeBuilder<StageItem>& b) { b.Name("StageItem"); }

    // Set by the level page: called when an open level's button is chosen.
    std::function<void(StageItem&)> OnSelectedHanld;

    virtual void InitData(const std::string& levelID, int levelNum, int lockType, const std::string& imgPath) = 0;
    virtual int LockType() const = 0;
    virtual void SetLockType(int value) = 0;
    virtual int SelectType() const = 0;
    virtual void SetSelectType(int value) = 0;
    virtual const std::string& LevelID() const = 0;

protected:
    int m_lockType = Locked;
    int m_selectType = 0;
    std::string m_levelID;
};

}  // namespace lockwyn
