/*
 * Keeps the open levels in a vector and converts them to and from a JSON object keyed by level ID.
 * Read collects the members of each entry that the type doesn't describe, and Write adds them back
 * after the known ones, so they survive a load and a save. Add refuses an ID that is already
 * present, which keeps IDs unique for Find.
 */
#include "game/data/progress/UserLevelMap.h"

#include <algorithm>

namespace lockwyn {

// Searches from the front. The pointer holds only until the next Add, which may move the elements.
UserLevelData* UserLevelMap::Find(std::string_view id) {
    auto it = std::find_if(m_Levels.begin(), m_Levels.end(), [id](const UserLevelData& l) { return l.ID == id; });
    return it == m_Levels.end() ? nullptr : &*it;
}

// Casting const away is harmless here because the other overload changes nothing.
const UserLevelData* UserLevelMap::Find(std::string_view id) const {
    return const_cast<UserLevelMap*>(this)->Find(id);
}

bool UserLevelMap::Add(UserLevelData level) {
    if (Contains(level.ID)) return false;
    m_Levels.push_back(std::move(level));
    return true;
}

// Anything but an object gives an empty object, so callers can store the result unchecked.
engine::Json UnknownMembersOf(const engine::Json& object, const engine::TypeInfo& info) {
    engine::Json unknown = engine::Json::object();
    if (!object.is_object()) return unknown;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!info.Find(it.key())) unknown[it.key()] = it.value();
    }
    return unknown;
}

// A known member wins over an unknown one of the same name, so current values aren't replaced by
// old ones.
void AppendUnknownMembers(engine::Json& object, const engine::Json& unknown) {
    if (!unknown.is_object()) return;
    for (auto it = unknown.begin(); it != unknown.end(); ++it) {
        if (!object.contains(it.key())) object[it.key()] = it.value();
    }
}

}  // namespace lockwyn

namespace engine {

bool JsonCodec<lockwyn::UserLevelMap>::Read(const Json& j, lockwyn::UserLevelMap& out, JsonReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected an object of levels, found ") + JsonKindName(j));
        return false;
    }
    out = {};
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Puts the level's key into the path of errors reported while its entry is read.
        JsonReadContext::Scope at(ctx, it.key());
        lockwyn::UserLevelData level;
        // A bad entry makes the result false but doesn't stop the loop; the level is still added,
        // so it stays open.
        if (!ReadRecord(it.value(), level, ctx)) ok = false;
        level.ID = it.key();  // the key names the level, whatever the entry says
        level.Unknown = lockwyn::UnknownMembersOf(it.value(), TypeOf<lockwyn::UserLevelData>());
        out.Add(std::move(level));
    }
    return ok;
}

void JsonCodec<lockwyn::UserLevelMap>::Write(const lockwyn::UserLevelMap& levels, Json& out) {
    out = Json::object();
    for (const lockwyn::UserLevelData& level : levels) {
        Json entry = ToJson(level);
        lockwyn::AppendUnknownMembers(entry, level.Unknown);
        // Keyed by the level's ID, which Read takes back from the key.
        out[level.ID] = std::move(entry);
    }
}

}  // namespace engine
