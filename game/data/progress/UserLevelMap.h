#pragma once
// The open levels by ID, in the order they were opened (the save lists them so).
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonCodec.h"
#include "game/data/progress/UserLevelData.h"

namespace lockwyn {

class UserLevelMap {
public:
    UserLevelData* Find(std::string_view id);
    const UserLevelData* Find(std::string_view id) const;
    bool Contains(std::string_view id) const { return Find(id) != nullptr; }
    // Appends a level under its ID; false (and nothing changes) when the ID is already there.
    bool Add(UserLevelData level);

    std::size_t size() const { return m_Levels.size(); }
    bool empty() const { return m_Levels.empty(); }
    auto begin() const { return m_Levels.begin(); }
    auto end() const { return m_Levels.end(); }

private:
    std::vector<UserLevelData> m_Levels;
};

// Members of `object` that `info` doesn't describe: they are kept and written back.
engine::Json UnknownMembersOf(const engine::Json& object, const engine::TypeInfo& info);
// Appends `unknown`'s members to `object`, after its own and without replacing any.
void AppendUnknownMembers(engine::Json& object, const engine::Json& unknown);

}  // namespace lockwyn

// A JSON object with one member per level, keyed by ID; the key is the level's ID.
template <>
struct engine::JsonCodec<lockwyn::UserLevelMap> {
    static const char* Name() { return "levels"; }
    static bool Read(const Json& j, lockwyn::UserLevelMap& out, JsonReadContext& ctx);
    static void Write(const lockwyn::UserLevelMap& levels, Json& out);
};
