/*
 * Reads and replaces whole files through POSIX descriptors, turning failed calls into
 * filesystem_error. A write keeps a fixed order: check the target, create the folder, fill and
 * flush a temporary file, close it, rename it, then flush the folder. The data must reach the disk
 * before the rename, or a power loss could leave the final name on incomplete content.
 */
#include "framework/data/JVFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Jova {

namespace fs = std::filesystem;

namespace {

// Callers pass errno as an argument, so it is read before building the exception can change it.
[[noreturn]] void Fail(const char* what, const fs::path& path, int err) {
    throw fs::filesystem_error(what, path, std::error_code(err, std::generic_category()));
}

// Closes on scope exit unless released; keeps the error paths short.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_Fd(fd) {}
    ~FileDescriptor() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_Fd; }
    // close() reports write-back errors on some file systems, so its result matters.
    int CloseChecked() {
        const int fd = m_Fd;
        // Cleared before closing so that the destructor cannot close the same number again, even
        // when close fails.
        m_Fd = -1;
        return ::close(fd);
    }

private:
    int m_Fd;
};

void WriteAll(int fd, JVByteSpan bytes, const fs::path& path) {
    std::size_t done = 0;
    // write may take fewer bytes than asked: with 100 bytes and a first result of 60, the next
    // call gets the last 40. An empty span skips the loop.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// Returns the error instead of throwing, so that the caller can choose which ones to tolerate.
int SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return errno;
    if (::fsync(dir.get()) != 0) return errno;
    return 0;
}

}  // namespace

// The suffix is appended, so a.jova gives a.jova.tmp in the same folder; rename cannot cross file
// systems.
fs::path TemporaryPathFor(const fs::path& path) {
    fs::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

void WriteFileAtomically(const fs::path& path, JVByteSpan bytes) {
    // A folder, FIFO or device at the path is someone else's: never replace it.
    RefuseIfNotRegular(path);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw fs::filesystem_error("cannot create the folder of", path, ec);

    const fs::path tmp = TemporaryPathFor(path);
    {
        FileDescriptor fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) Fail("cannot create", tmp, errno);
        try {
            WriteAll(fd.get(), bytes, tmp);
            if (::fsync(fd.get()) != 0) Fail("cannot flush", tmp, errno);
            if (fd.CloseChecked() != 0) Fail("cannot close", tmp, errno);
        } catch (...) {
            ::unlink(tmp.c_str());
            throw;
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, so the reason for the failed rename is saved first.
        const int err = errno;
        ::unlink(tmp.c_str());
        Fail("cannot replace", path, err);
    }
    // Without this the rename itself may not survive a power loss.
    const int err = SyncFolder(folder);
    // Some file systems cannot flush a folder; those answers do not fail the write.
    if (err != 0 && err != EINVAL && err != ENOTSUP && err != EROFS) Fail("cannot flush the folder of", path, err);
}

void RefuseIfNotRegular(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;  // absent: nothing to refuse
    if (!S_ISREG(st.st_mode)) Fail("not a regular file", path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
}

std::optional<JVBytes> ReadWholeFile(const fs::path& path) {
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open", path, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) Fail("cannot read", path, errno);
    if (!S_ISREG(st.st_mode)) Fail("not a regular file", path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    JVBytes out;
    // The size is only a hint for the allocation; the loop reads until end of file, so a file that
    // has grown since is still read to its end.
    out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", path, errno);
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

}  // namespace Jova
