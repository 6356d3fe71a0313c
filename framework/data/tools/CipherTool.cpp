/*
 * Runs one request from file to file: reads the whole input, enciphers or deciphers it in memory,
 * with Base64 as an optional outer layer, and writes the result last. Because the output is
 * touched only after every earlier step has succeeded, input and output may be the same path.
 */
#include "framework/data/tools/CipherTool.h"

#include <ostream>
#include <string_view>

#include "framework/data/JVBase64.h"
#include "framework/data/JVEncrypt.h"
#include "framework/data/JVFileIO.h"

namespace Jova::DataTools {

namespace {

// A view, not a copy: it must not outlive the bytes.
std::string_view AsText(const JVBytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

int CipherFile(const CipherRequest& request, std::ostream& err) {
    try {
        const std::optional<JVBytes> input = ReadWholeFile(request.input);
        if (!input) {
            err << "cipher: " << request.input.string() << ": no such file\n";
            return 1;
        }
        JVBytes output;
        if (request.mode == CipherMode::Encrypt) {
            if (request.base64) {
                const std::string text = JVEncrypt::EncryptToBase64String(*input, request.key);
                output.assign(text.begin(), text.end());
            } else {
                output = JVEncrypt::Encrypt(*input, request.key);
            }
        } else {
            std::optional<JVBytes> cipher = *input;
            if (request.base64) {
                cipher = Base64Decode(AsText(*input));
                if (!cipher) {
                    err << "cipher: " << request.input.string() << ": not Base64 text\n";
                    return 1;
                }
            }
            // Works on raw bytes rather than through DecryptToString, which would replace invalid
            // UTF-8 and so alter binary content.
            std::optional<JVBytes> plain = JVEncrypt::Decrypt(*cipher, request.key);
            if (!plain) {
                err << "cipher: " << request.input.string()
                    << ": cannot be deciphered (wrong key, or not enciphered in this format)\n";
                return 1;
            }
            output = std::move(*plain);
        }
        WriteFileAtomically(request.output, output);
        return 0;
    } catch (const std::exception& e) {
        // filesystem_error carries the path in its text, so the line names the file.
        err << "cipher: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace Jova::DataTools
