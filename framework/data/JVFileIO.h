#pragma once
// Whole-file reads and crash-safe whole-file writes for the data folder.
#include <filesystem>
#include <optional>

#include "framework/data/JVEncrypt.h"

namespace Jova {

// Replaces `path` with `bytes` so that a reader (or the next launch after a kill or a power
// loss) finds either the old content or the new one, never a mix: the bytes go to a temporary
// file in the same folder, are flushed to disk, then renamed over `path`, and the folder entry
// is flushed too. Creates the folder when it is missing.
// Throws std::filesystem::filesystem_error naming the file and the reason; `path` is then
// left as it was. Something at `path` that is not a regular file (a folder, a FIFO, a device)
// is refused at once with an error naming it.
void WriteFileAtomically(const std::filesystem::path& path, JVByteSpan bytes);

// The temporary file WriteFileAtomically uses for `path` (left behind only by a kill).
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// The whole file, or no value when it does not exist. Throws filesystem_error otherwise, and at
// once (without waiting on it) when `path` is not a regular file.
std::optional<JVBytes> ReadWholeFile(const std::filesystem::path& path);

// Throws filesystem_error naming `path` when something other than a regular file stands there.
void RefuseIfNotRegular(const std::filesystem::path& path);

}  // namespace Jova
