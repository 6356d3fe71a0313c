#pragma once
// What a designer tells the solver about a level that it can't find out by tapping around:
// the codes worth typing on a keypad. Read from "Levels/<scene>/SolverHints.json" under the
// resources, next to the level's own files; a level without the file has no hints.
//
//   {
//     "keypads": [
//       {"keypad": "Room1/Keypad",                 // the keys below it are not tapped one by one
//        "codes": [["K4", "K0", "K7", "K1"]],      // each code is typed key by key, as one move
//        "keys": ["Del"]}                          // keys still tried on their own (optional)
//     ],
//     "ignore": ["Room1/Poster"]                   // objects never tapped (optional)
//   }
//
// Key names are paths below the keypad's object.
#include <string>
#include <vector>

#include "engine/reflect/JsonReadContext.h"

namespace lockwyn::solver {

struct KeypadHint {
    std::string keypad;                            // object path
    std::vector<std::vector<std::string>> codes;   // key paths below the keypad
    std::vector<std::string> keys;
};

struct SolverHints {
    std::vector<KeypadHint> keypads;
    std::vector<std::string> ignore;
    std::string file;  // the file read; empty when the level has none
};

// The resource path of a level scene's hints.
std::string HintsResourcePath(const std::string& scene);

// Reads the hints of `scene` from the resources under `assetsDir`. No file: true, no hints.
// A file that can't be read or has the wrong shape: false, with the file and the place.
bool LoadSolverHints(const std::string& assetsDir, const std::string& scene, SolverHints& out,
                     std::vector<engine::ContentError>& errors);

}  // namespace lockwyn::solver
