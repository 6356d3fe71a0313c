#include "game/data/progress/UserData.h"

namespace lockwyn {

std::string UserData::ToText() const {
    engine::Json j = engine::ToJson(*this);
    AppendUnknownMembers(j, Unknown);
    return j.dump();
}

std::optional<UserData::Parsed> UserData::FromText(std::string_view text) {
    // Nesting far beyond the record's own is no save of ours; its values are never built (a
    // deep value would be copied and written back recursively).
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, engine::Json::parse_event_t event, engine::Json&) {
        const bool opens = event == engine::Json::parse_event_t::object_start ||
                           event == engine::Json::parse_event_t::array_start;
        if (opens && depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    engine::Json j = engine::Json::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/false);
    if (tooDeep || !j.is_object()) return std::nullopt;  // also a syntax error: parse gives a discarded value
    Parsed parsed;
    engine::JsonReadContext ctx;
    ctx.SetQuiet(true);
    ctx.allowUnknownFields = true;
    engine::ReadRecord(j, parsed.data, ctx);
    for (const engine::ContentError& e : ctx.errors()) parsed.problems.push_back(e.path + ": " + e.message);
    bool levelsFailed = false;
    for (const engine::ContentError& e : ctx.errors()) {
        if (e.path == "/Levels") levelsFailed = true;
    }
    parsed.hasLevels = j.contains("Levels") && !levelsFailed;
    parsed.data.Unknown = UnknownMembersOf(j, engine::TypeOf<UserData>());
    return parsed;
}

}  // namespace lockwyn
