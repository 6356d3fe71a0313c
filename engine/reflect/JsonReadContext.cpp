/*
 * Gathers content errors under their file and JSON path, holds work put off until a file is built,
 * and parses JSON text under a nesting limit. ParseJsonText drives the library's SAX parser into
 * DepthLimitedSax, which passes events on to the library's own DOM builder until a container would
 * go too deep. The handler only stores what went wrong; ParseJsonText reports it through the
 * context once parsing has stopped. A failed parse ends in a discarded value plus a recorded
 * error.
 */
#include "engine/reflect/JsonReadContext.h"

#include "engine/content/ContentLimits.h"
#include "engine/core/Log.h"

namespace engine {

std::string ContentError::ToString() const {
    std::string out = file.empty() ? std::string("<text>") : file;
    if (!path.empty()) out += " at " + path;
    out += ": " + message;
    return out;
}

std::string JsonReadContext::Path() const {
    std::string p;
    for (auto& s : m_Path) p += "/" + s;
    return p;
}

void JsonReadContext::Error(const std::string& message) {
    // The path is written out as text here, so popping the scopes later doesn't change it.
    m_Errors.push_back({m_File, Path(), Excerpt(message, ContentLimits::Get().messageLength())});
    if (!m_Quiet) Log::Error(m_Errors.back().ToString());
}

void JsonReadContext::ErrorAt(const std::string& path, const std::string& message) {
    m_Errors.push_back({m_File, path, Excerpt(message, ContentLimits::Get().messageLength())});
    if (!m_Quiet) Log::Error(m_Errors.back().ToString());
}

void JsonReadContext::RunFixups() {
    // The list is moved out first: a fixup may call AddFixup, which would otherwise grow the
    // vector being walked. Fixups added that way stay pending for the next call.
    auto fixups = std::move(m_Fixups);
    m_Fixups.clear();
    for (auto& f : fixups) f(*this);
}

namespace {

// The DOM parser of the JSON library behind a depth check: nesting is refused before it is
// built, so no later copy, comparison or write of the value can run out of stack.
class DepthLimitedSax : public Json::json_sax_t {
public:
    // The DOM builder writes straight into `out`, which must outlive the handler. The false turns
    // off its exceptions for parse errors.
    DepthLimitedSax(Json& out, int maxDepth) : m_Dom(out, false), m_MaxDepth(maxDepth) {}

    bool null() override { return Value() && m_Dom.null(); }
    bool boolean(bool v) override { return Value() && m_Dom.boolean(v); }
    bool number_integer(number_integer_t v) override { return Value() && m_Dom.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return Value() && m_Dom.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override { return Value() && m_Dom.number_float(v, s); }
    bool string(string_t& v) override { return Value() && m_Dom.string(v); }
    bool binary(binary_t& v) override { return Value() && m_Dom.binary(v); }
    bool start_object(std::size_t n) override { return Open(false) && m_Dom.start_object(n); }
    bool key(string_t& k) override {
        m_Frames.back().key = k;
        return m_Dom.key(k);
    }
    bool end_object() override {
        // Balances the push in Open. A refused container is never pushed, but its false return
        // stops the parse, so no end event follows it.
        m_Frames.pop_back();
        return m_Dom.end_object();
    }
    bool start_array(std::size_t n) override { return Open(true) && m_Dom.start_array(n); }
    bool end_array() override {
        m_Frames.pop_back();
        return m_Dom.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) override {
        std::string what = ex.what();
        // The library quotes the token it stopped in, which may be the rest of the file.
        const std::string lastRead = "; last read: '";
        if (auto at = what.find(lastRead); at != std::string::npos) {
            std::string tail = what.substr(at + lastRead.size());
            if (!tail.empty() && tail.back() == '\'') tail.pop_back();
            what = what.substr(0, at + lastRead.size()) + Excerpt(tail) + "'";
        }
        (void)token;
        // Ids below 200 are the library's syntax errors, where the byte position means something.
        // Others, such as a number out of range, are reported without it.
        m_Error = ex.id < 200 ? "invalid JSON (byte " + std::to_string(position) + "): " + what : "invalid JSON: " + what;
        return false;
    }

    const std::string& error() const { return m_Error; }
    const std::string& deepPath() const { return m_DeepPath; }

private:
    struct Frame {
        bool array = false;
        std::size_t count = 0;  // values seen so far (arrays)
        std::string key;        // the last key (objects)
    };

    // A value starts in the current container.
    bool Value() {
        if (!m_Frames.empty() && m_Frames.back().array) ++m_Frames.back().count;
        return true;
    }
    bool Open(bool array) {
        // Counts the new container in its parent before the depth check, so count - 1 is its index
        // in the path. With a limit of 2, `[0,[[1]]]` is refused at the third bracket with path
        // /1/0.
        Value();
        if (static_cast<int>(m_Frames.size()) >= m_MaxDepth) {
            for (const Frame& f : m_Frames)
                m_DeepPath += "/" + (f.array ? std::to_string(f.count - 1) : Excerpt(f.key));
            m_Error = "too deeply nested: more than " + std::to_string(m_MaxDepth) +
                      " arrays and objects inside one another (contentLimits.jsonDepth)";
            return false;
        }
        m_Frames.push_back({array, 0, {}});
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_Dom;
    int m_MaxDepth;
    std::vector<Frame> m_Frames;
    std::string m_Error, m_DeepPath;
};

}  // namespace

Json ParseJsonText(const std::string& text, JsonReadContext& ctx) {
    Json out;
    DepthLimitedSax sax(out, ContentLimits::Get().jsonDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text, &sax, nlohmann::detail::input_format_t::json, /*strict=*/true,
                             /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        ctx.Error(std::string("invalid JSON: ") + Excerpt(e.what(), ContentLimits::Get().messageLength()));
        return Json::value_t::discarded;
    }
    if (ok && !out.is_discarded()) return out;
    // The handler's path starts at the root of this text, so the context's own path goes in front.
    // It is empty for syntax errors, which are reported at the context's location.
    if (!sax.deepPath().empty()) ctx.ErrorAt(ctx.Path() + sax.deepPath(), sax.error());
    else ctx.Error(sax.error().empty() ? std::string("invalid JSON") : sax.error());
    return Json::value_t::discarded;
}

}  // namespace engine
