#pragma once
// The player's saved record: open and won levels, unlocked tips and answers, achievements,
// sound settings and two one-time flags. Written as compact JSON, members in this order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonCodec.h"
#include "game/data/progress/UserLevelMap.h"

namespace lockwyn {

class UserData {
public:
    static constexpr int kMinVolume = 0;
    static constexpr int kMaxVolume = 100;
    // Deepest nesting a save may have (the record itself needs 3).
    static constexpr int kMaxDepth = 64;

    bool IsFirst = true;   // until the welcome scene has sent the player to the opening once
    bool IsGuide = false;  // once the in-level guide has been shown
    int SoundVolume = 60;  // 0..100
    bool IsSound = false;  // sound switched off
    UserLevelMap Levels;
    std::vector<int> Achievements;  // in the order earned

    // Members of the save this version doesn't know, written back after the known ones.
    engine::Json Unknown = engine::Json::object();

    // The save text: compact JSON, no spaces or line breaks.
    std::string ToText() const;

    struct Parsed;
    // Reads a save text over first-run values: a member that is missing or of the wrong kind
    // keeps its first-run value (and is listed in `problems`); Levels is missing-aware.
    // No value when the text is not a JSON object at all, or nests deeper than kMaxDepth.
    static std::optional<Parsed> FromText(std::string_view text);

    static void describe(engine::TypeBuilder<UserData>& b) {
        b.Field("IsFirst", &UserData::IsFirst)
            .Field("IsGuide", &UserData::IsGuide)
            .Field("SoundVolume", &UserData::SoundVolume)
            .Field("IsSound", &UserData::IsSound)
            .Field("Levels", &UserData::Levels)
            .Field("Achievements", &UserData::Achievements);
    }
};

struct UserData::Parsed {
    UserData data;
    bool hasLevels = false;             // the text had a readable Levels member
    std::vector<std::string> problems;  // "<JSON path>: <reason>" per member that didn't fit
};

}  // namespace lockwyn
