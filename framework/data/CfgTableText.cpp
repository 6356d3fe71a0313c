/*
 * Turns the text of a configuration table into a JSON array and words the log messages for
 * whatever stops a load. A load first passes CanInit, then ParseArray, and the rows are then read
 * one by one, with LogRowFailure reporting a row that does not fit its record. Failures found here
 * end in LogInitFailure, so they share one line format, and the caller learns of them through
 * false or an empty optional. Byte offsets from the parser are turned into line and column before
 * they are logged.
 */
#include "framework/data/CfgTableText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/content/ContentLimits.h"
#include "engine/core/Log.h"

namespace Jova::CfgTable {

namespace {

// Line and column (both from 1) of a byte offset, for messages a designer can follow.
std::string PositionOf(std::string_view text, std::size_t byte) {
    // An error at the end of the text can point past the last byte, so the offset is clamped
    // before the loop indexes with it.
    if (byte > text.size()) byte = text.size();
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(byte - lineStart + 1);
}

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " head.
std::string ReasonOf(const engine::Json::parse_error& e) {
    std::string what = e.what();
    const std::size_t column = what.find("column ");
    // Searching from "column " skips any earlier ": " in the head. Without that word the first ":
    // " is used, and without a colon the whole message is kept.
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Finds where a value the DOM parser refused (a number too large for a double) lies; the
// parser's own exception for it carries no position.
struct ErrorPositionSax : nlohmann::json_sax<engine::Json> {
    std::size_t position = 0;
    // The value and structure handlers accept everything and store nothing; returning true keeps
    // the parser going until it meets the error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) override {
        // The SAX parser reports an out-of-range number through this callback too, with its
        // position. Returning false ends the parse.
        position = at;
        return false;
    }
};

}  // namespace

void LogInitFailure(std::string_view manager, std::string_view reason) {
    std::string line = "[ERROR] Failed to init TabManager:";
    line += manager;
    line += ", ";
    line += reason;
    engine::Log::Info(line);
}

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t scope = name.rfind("::");
    // Keeps what follows the last "::", so "Jova::BagItemVoCfgMgr" becomes "BagItemVoCfgMgr".
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

bool CanInit(std::string_view manager, const std::optional<std::string_view>& text, bool tableHasEntries) {
    if (!text) {
        LogInitFailure(manager, "text is null");
        return false;
    }
    // Loaded means having entries, so a table filled from an empty array does not count as inited.
    if (tableHasEntries) {
        LogInitFailure(manager, "already inited");
        return false;
    }
    return true;
}

std::optional<engine::Json> ParseArray(std::string_view text, std::string_view manager) {
    engine::Json rows;
    // Refused before parsing: a deep value would be copied and compared by recursion.
    if (const std::size_t deep = engine::FindTooDeepNesting(text); deep != std::string_view::npos) {
        LogInitFailure(manager, "invalid JSON at " + PositionOf(text, deep) + ": too deeply nested: more than " +
                                    std::to_string(engine::ContentLimits::Get().jsonDepth) +
                                    " arrays and objects inside one another");
        return std::nullopt;
    }
    try {
        rows = engine::Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true,
                                   /*ignore_comments=*/true);
    } catch (const engine::Json::parse_error& e) {
        // e.byte is one past the offending character.
        const std::size_t at = e.byte == 0 ? 0 : e.byte - 1;
        LogInitFailure(manager, "invalid JSON at " + PositionOf(text, at) + ": " + ReasonOf(e));
        return std::nullopt;
    } catch (const engine::Json::exception& e) {
        // Reached for JSON errors other than syntax errors. The text is parsed a second time, with
        // a handler that only notes where the parser stopped.
        ErrorPositionSax sax;
        engine::Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json,
                                /*strict=*/true, /*ignore_comments=*/true);
        // Like e.byte, this position is one past the character; 0 means none was reported and is
        // kept from wrapping around.
        const std::size_t at = sax.position == 0 ? 0 : sax.position - 1;
        std::string reason = e.what();
        // Cuts the "[json.exception...] " head off the message.
        if (const std::size_t head = reason.find("] "); head != std::string::npos) reason = reason.substr(head + 2);
        LogInitFailure(manager, "invalid JSON at " + PositionOf(text, at) + ": " + reason);
        return std::nullopt;
    }
    // Valid JSON of another kind, such as a single object, is refused here, so callers can index
    // the result by row.
    if (!rows.is_array()) {
        LogInitFailure(manager, std::string("the text must be a JSON array of records, found ") +
                                    engine::JsonKindName(rows));
        return std::nullopt;
    }
    return rows;
}

void LogRowFailure(std::string_view manager, std::size_t row, const engine::JsonReadContext& ctx) {
    const auto& errors = ctx.errors();
    // ctx must hold at least one error, since front() on an empty list is undefined. The row is a
    // 0-based array index. With three errors in row 4 the text starts with "line:4" and ends with
    // "(and 2 more in this row)".
    const engine::ContentError& first = errors.front();
    std::string reason = "line:" + std::to_string(row) + ", at " + first.path + ": " + first.message;
    if (errors.size() > 1) reason += " (and " + std::to_string(errors.size() - 1) + " more in this row)";
    LogInitFailure(manager, reason);
}

}  // namespace Jova::CfgTable
