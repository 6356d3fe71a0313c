#pragma once
#include <string>

#include "engine/reflect/JsonCodec.h"
#include "framework/data/ITabItem.h"

namespace lockwyn {

// One level of the game ("Configs/LevelCfg"), keyed by ID.
class LevelVo : public Jova::ITabItemWith1Key<std::string> {
public:
    std::string ID;      // "s" + number: the chapter buttons find chapter n at "s" + (10n - 9)
    std::string Path;    // the scene that holds the level
    int Order = 0;       // position in the game; Order + 1 is the level number and achievement id
    int AnswerID = 0;    // key of the level's tip and answer pages
    std::string NextID;  // the following level; empty for the last one
    int LockType = 0;    // 0 opens in the normal course of play; others only by a forced unlock
    std::string Img;     // picture of the level's entry in the level list

    std::string GetKey1() const override { return ID; }
    LevelVo Clone() const { return *this; }

    static void describe(engine::TypeBuilder<LevelVo>& b) {
        b.Field("ID", &LevelVo::ID)
            .Field("Path", &LevelVo::Path)
            .Field("Order", &LevelVo::Order)
            .Field("AnswerID", &LevelVo::AnswerID)
            .Field("NextID", &LevelVo::NextID)
            .Field("LockType", &LevelVo::LockType)
            .Field("Img", &LevelVo::Img);
    }
};

}  // namespace lockwyn
