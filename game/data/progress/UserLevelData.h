#pragma once
#include <string>

#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

// The saved state of one open level (a level without one is locked).
class UserLevelData {
public:
    static constexpr int kOpen = 1;
    static constexpr int kWon = 2;

    std::string ID;
    int Type = kOpen;  // 1 open, 2 won
    bool IsTip = false;
    bool IsAnswer = false;

    // Members of the saved entry this version doesn't know, written back as they came.
    engine::Json Unknown = engine::Json::object();

    UserLevelData Clone() const { return *this; }

    static void describe(engine::TypeBuilder<UserLevelData>& b) {
        b.Field("ID", &UserLevelData::ID)
            .Field("Type", &UserLevelData::Type)
            .Field("IsTip", &UserLevelData::IsTip)
            .Field("IsAnswer", &UserLevelData::IsAnswer);
    }
};

}  // namespace lockwyn
