#pragma once
// `lockwyn cipher`: designers encipher the game's SDK configuration resources with the same
// format the game deciphers.
#include <filesystem>
#include <iosfwd>
#include <string>

namespace Jova::DataTools {

enum class CipherMode { Encrypt, Decrypt };

struct CipherRequest {
    CipherMode mode = CipherMode::Encrypt;
    std::string key;
    bool base64 = false;  // encrypt: write Base64 text; decrypt: read Base64 text
    std::filesystem::path input;
    std::filesystem::path output;
};

// 0 when OUT was written; 1 with one line on `err` naming the file and the reason. OUT is
// replaced atomically and left untouched on failure (it may be IN itself).
int CipherFile(const CipherRequest& request, std::ostream& err);

}  // namespace Jova::DataTools
