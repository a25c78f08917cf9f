/*
 * Reads whole files into memory and replaces a regular file so that a failed write leaves its old
 * contents in place. ReplaceFile writes a temporary file in the same folder, syncs and closes it,
 * then renames it over the target; TemporaryFile cleans up on the early returns in between.
 * Existing targets of other kinds are written directly. Failures return false with an error text.
 */
#include "platform/base/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/base/Utf8.h"

namespace platform {

namespace {

std::wstring SystemError(const std::wstring& what, const std::string& path, int error) {
    return what + L" '" + Utf8ToWide(path) + L"': " +
           Utf8ToWide(std::generic_category().message(error));
}

// Closes the descriptor; the temporary file is removed unless it was renamed.
class TemporaryFile {
public:
    TemporaryFile(int descriptor, std::string path)
        : m_descriptor(descriptor), m_path(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        Close();
        if (!m_renamed) unlink(m_path.c_str());
    }

    int Descriptor() const { return m_descriptor; }
    const std::string& Path() const { return m_path; }
    bool Close() {
        const bool closed = m_descriptor < 0 || close(m_descriptor) == 0;
        // Forgotten even if close failed, so that the destructor does not close a number that may
        // by then belong to another file.
        m_descriptor = -1;
        return closed;
    }
    void Renamed() { m_renamed = true; }

private:
    int m_descriptor;
    std::string m_path;
    bool m_renamed = false;
};

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A signal interrupted the call before anything was written; try again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take fewer bytes than asked, so the rest goes round again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates an empty file in the target's folder, since rename does not work across file systems.
// For /a/plan in process 42 the first name is /a/.plan.42-0.tmp. The counter keeps threads apart;
// O_EXCL refuses a name already in use, and the next number is tried, up to 100 times.
int CreateBeside(const std::string& path, std::string& temporaryPath) {
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = folder + "." + name + "." + std::to_string(getpid()) + "-" +
                        std::to_string(counter.fetch_add(1)) + ".tmp";
        const int descriptor =
            open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

bool WriteInPlace(const std::string& path, std::string_view bytes, std::wstring& error) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) {
        error = SystemError(L"cannot open", path, errno);
        return false;
    }
    const bool written = WriteAll(descriptor, bytes);
    // close may change errno, so the write's own error is saved first.
    const int writeError = errno;
    const bool closed = close(descriptor) == 0;
    if (!written || !closed) {
        error = SystemError(L"cannot write", path, written ? errno : writeError);
        return false;
    }
    return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::wstring& error) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = SystemError(L"cannot open", path, errno);
        return false;
    }
    // Cleared only once the file is open: a failed open leaves the caller's bytes alone, a failed
    // read leaves the part read so far.
    bytes.clear();
    char buffer[65536];
    while (true) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = SystemError(L"cannot read", path, errno);
            close(descriptor);
            return false;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(descriptor);
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::wstring& error) {
    if (path.empty() || path.back() == '/') {
        error = L"'" + Utf8ToWide(path) + L"' does not name a file";
        return false;
    }
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    // A device or pipe is written to, never renamed over.
    if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(path, bytes, error);
    // A read-only file stays as it is, for every user, as on Windows.
    if (exists && (existing.st_mode & 0222) == 0) {
        error = L"'" + Utf8ToWide(path) + L"' is read-only";
        return false;
    }
    std::string temporaryPath;
    const int descriptor = CreateBeside(path, temporaryPath);
    if (descriptor < 0) {
        error = SystemError(L"cannot create a file beside", path, errno);
        return false;
    }
    TemporaryFile temporary(descriptor, temporaryPath);
    // The new file takes over the old permissions: mode 0100640 masked with 07777 gives 0640.
    if (exists) fchmod(descriptor, existing.st_mode & 07777);
    // The data must be synced and closed without error before the rename, or a crash could leave
    // the target's name on incomplete contents.
    if (!WriteAll(descriptor, bytes) || fsync(descriptor) != 0 || !temporary.Close()) {
        error = SystemError(L"cannot write", temporary.Path(), errno);
        return false;
    }
    if (rename(temporary.Path().c_str(), path.c_str()) != 0) {
        error = SystemError(L"cannot replace", path, errno);
        return false;
    }
    // The temporary name is gone now, so the destructor must not unlink it.
    temporary.Renamed();
    return true;
}

}  // namespace platform
