/*
 * Reads a level's hint file into SolverHints and rejects anything out of shape. LoadSolverHints
 * opens the JSON and goes through its top members, handing each keypad to ReadKeypad and string
 * lists to ReadStrings. They report through one JsonReadContext and stop at the first error, so a
 * file is taken whole or not at all.
 */
#include "game/solver/SolverHints.h"

#include <filesystem>
#include <system_error>

#include "engine/reflect/Json.h"
#include "engine/resource/JsonFile.h"

namespace lockwyn::solver {
namespace {

// A list of strings at ctx's place; anything else is an error there.
bool ReadStrings(const engine::Json& value, engine::JsonReadContext& ctx, std::vector<std::string>& out) {
    if (!value.is_array()) {
        ctx.Error("expected an array of strings");
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        engine::JsonReadContext::Scope at(ctx, i);
        if (!value[i].is_string() || value[i].get<std::string>().empty()) {
            ctx.Error("expected a non-empty string");
            return false;
        }
        out.push_back(value[i].get<std::string>());
    }
    return true;
}

bool ReadKeypad(const engine::Json& value, engine::JsonReadContext& ctx, KeypadHint& out) {
    if (!value.is_object()) {
        ctx.Error("expected an object with \"keypad\", \"codes\" and \"keys\"");
        return false;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        engine::JsonReadContext::Scope at(ctx, it.key());
        if (it.key() == "keypad") {
            if (!it->is_string() || it->get<std::string>().empty()) {
                ctx.Error("expected the keypad's object path");
                return false;
            }
            out.keypad = it->get<std::string>();
        } else if (it.key() == "codes") {
            if (!it->is_array()) {
                ctx.Error("expected an array of codes, each an array of key names");
                return false;
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                engine::JsonReadContext::Scope code(ctx, i);
                std::vector<std::string> keys;
                if (!ReadStrings((*it)[i], ctx, keys)) return false;
                // ReadStrings accepts an empty list, which is fine for keys and ignore, but a code
                // without keys would be a move with no steps.
                if (keys.empty()) {
                    ctx.Error("a code needs at least one key");
                    return false;
                }
                out.codes.push_back(std::move(keys));
            }
        } else if (it.key() == "keys") {
            if (!ReadStrings(*it, ctx, out.keys)) return false;
        } else {
            ctx.Error("unknown member \"" + it.key() + "\"");
            return false;
        }
    }
    // Members may come in any order, so this waits until the loop has seen them all. codes and
    // keys may be missing: the hint then only keeps the keys below the pad from being tapped.
    if (out.keypad.empty()) {
        ctx.Error("missing \"keypad\"");
        return false;
    }
    return true;
}

}  // namespace

// For the scene Attic this gives Levels/Attic/SolverHints, and LoadSolverHints adds the Resources
// folder in front and .json behind.
std::string HintsResourcePath(const std::string& scene) { return "Levels/" + scene + "/SolverHints"; }

bool LoadSolverHints(const std::string& assetsDir, const std::string& scene, SolverHints& out,
                     std::vector<engine::ContentError>& errors) {
    out = {};
    namespace fs = std::filesystem;
    const fs::path file = fs::path(assetsDir) / "Resources" / (HintsResourcePath(scene) + ".json");
    std::error_code ec;
    // out was emptied first, so a level without hints ends with no keypads and an empty file.
    if (!fs::exists(file, ec)) return true;

    engine::JsonReadContext ctx(file.string());
    ctx.SetQuiet(true);
    engine::Json json;
    bool ok = engine::ReadJsonFile(json, ctx);
    if (ok && !json.is_object()) {
        ctx.Error("expected an object with \"keypads\" and \"ignore\"");
        ok = false;
    }
    // When ok is false json may not be an object, so the loop starts at end and reads no member.
    for (auto it = ok ? json.begin() : json.end(); ok && it != json.end(); ++it) {
        engine::JsonReadContext::Scope at(ctx, it.key());
        if (it.key() == "keypads") {
            if (!it->is_array()) {
                ctx.Error("expected an array of keypads");
                ok = false;
                break;
            }
            for (std::size_t i = 0; ok && i < it->size(); ++i) {
                engine::JsonReadContext::Scope pad(ctx, i);
                KeypadHint hint;
                ok = ReadKeypad((*it)[i], ctx, hint);
                if (ok) out.keypads.push_back(std::move(hint));
            }
        } else if (it.key() == "ignore") {
            ok = ReadStrings(*it, ctx, out.ignore);
        } else {
            ctx.Error("unknown member \"" + it.key() + "\"");
            ok = false;
        }
    }
    // Errors go to the caller's list after those already there, and out is emptied again so that
    // keypads read before the error don't linger.
    if (!ok) {
        errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
        out = {};
        return false;
    }
    out.file = file.string();
    return true;
}

}  // namespace lockwyn::solver
