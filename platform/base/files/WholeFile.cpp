#include "platform/base/files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/files/TemporaryBeside.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/HugePages.h"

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
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The first failed write of a producer's pieces and its errno.
struct WriteFailure {
    bool failed = false;
    int error = 0;
    bool Note() {
        failed = true;
        error = errno;
        return false;
    }
};

// Hands what is written to the disk a stretch at a time while the producer goes on, so that
// the flush before the rename waits for the last stretch only.
class EarlyWriteback {
public:
    explicit EarlyWriteback(int descriptor) : m_descriptor(descriptor) {}

    void Written(std::size_t bytes) {
        m_written += bytes;
        if (m_written - m_started < kStretch) return;
        // Only starts the writing: the flush before the rename still waits for all of it.
        static_cast<void>(sync_file_range(m_descriptor, static_cast<off_t>(m_started),
                                          static_cast<off_t>(m_written - m_started),
                                          SYNC_FILE_RANGE_WRITE));
        m_started = m_written;
    }

private:
    static constexpr std::size_t kStretch = std::size_t{1} << 20;

    int m_descriptor;
    std::size_t m_written = 0;
    std::size_t m_started = 0;
};

bool WriteInPlace(const std::string& path, const FileProducer& produce, std::wstring& error) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) {
        error = SystemError(L"cannot open", path, errno);
        return false;
    }
    WriteFailure failure;
    // A failed piece fails the whole, whatever the producer answers.
    const bool written = produce([&](std::string_view bytes) {
                             return WriteAll(descriptor, bytes) || failure.Note();
                         }) &&
                         !failure.failed;
    const bool closed = close(descriptor) == 0;
    if (!written || !closed) {
        if (written || failure.failed)
            error = SystemError(L"cannot write", path, written ? errno : failure.error);
        return false;
    }
    return true;
}

}  // namespace

ChunkedFileReader::~ChunkedFileReader() {
    if (m_descriptor >= 0) close(m_descriptor);
}

bool ChunkedFileReader::Open(const std::string& path, std::wstring& error) {
    if (m_descriptor >= 0) close(m_descriptor);
    m_path = path;
    m_size = 0;
    m_descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_descriptor < 0) {
        error = SystemError(L"cannot open", path, errno);
        return false;
    }
    struct stat info {};
    if (fstat(m_descriptor, &info) == 0 && S_ISREG(info.st_mode))
        m_size = static_cast<std::size_t>(info.st_size);
    return true;
}

bool ChunkedFileReader::ReadSome(char* buffer, std::size_t size, std::size_t& got,
                                 std::wstring& error) {
    ssize_t read = -1;
    do {
        read = ::read(m_descriptor, buffer, size);
    } while (read < 0 && errno == EINTR);
    if (read < 0) {
        error = SystemError(L"cannot read", m_path, errno);
        return false;
    }
    got = static_cast<std::size_t>(read);
    return true;
}

bool ChunkedFileReader::Rewind(std::wstring& error) {
    if (lseek(m_descriptor, 0, SEEK_SET) == 0) return true;
    error = SystemError(L"cannot read", m_path, errno);
    return false;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::wstring& error) {
    ChunkedFileReader file;
    if (!file.Open(path, error)) return false;
    // A regular file is read straight into room made for its size; what has no size (a pipe,
    // a file of /proc) or grows meanwhile is read on in pieces.
    ReserveInHugePages(bytes, file.Size());
    bytes.resize(file.Size());
    std::size_t have = 0;
    std::size_t got = 0;
    while (have < bytes.size()) {
        if (!file.ReadSome(bytes.data() + have, bytes.size() - have, got, error)) return false;
        if (got == 0) break;
        have += got;
    }
    bytes.resize(have);
    char buffer[65536];
    do {
        if (!file.ReadSome(buffer, sizeof buffer, got, error)) return false;
        bytes.append(buffer, got);
    } while (got != 0);
    return true;
}

namespace {

// ReplaceFile, with the flush before the rename or without it.
bool ReplaceWith(const std::string& path, const FileProducer& produce, bool flushed,
                 std::wstring& error) {
    if (path.empty() || path.back() == '/') {
        error = L"'" + Utf8ToWide(path) + L"' does not name a file";
        return false;
    }
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    // A device or pipe is written to, never renamed over.
    if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(path, produce, error);
    if (exists && IsReadOnlyFile(existing)) {
        error = SystemError(L"cannot replace", path, EACCES);
        return false;
    }
    std::string temporaryPath;
    const int descriptor = CreateTemporaryBeside(path, temporaryPath);
    if (descriptor < 0) {
        error = SystemError(L"cannot create a file beside", path, errno);
        return false;
    }
    TemporaryFile temporary(descriptor, temporaryPath);
    if (exists) fchmod(descriptor, existing.st_mode & 07777);
    WriteFailure failure;
    EarlyWriteback writeback(descriptor);
    // A failed piece fails the whole, whatever the producer answers.
    const bool written = produce([&](std::string_view bytes) {
                             if (!WriteAll(descriptor, bytes)) return failure.Note();
                             if (flushed) writeback.Written(bytes.size());
                             return true;
                         }) &&
                         !failure.failed;
    // A producer that gave up without a failed write has said why.
    if (!written && !failure.failed) return false;
    if (!written || (flushed && fsync(descriptor) != 0) || !temporary.Close()) {
        error = SystemError(L"cannot write", temporary.Path(), written ? errno : failure.error);
        return false;
    }
    if (rename(temporary.Path().c_str(), path.c_str()) != 0) {
        error = SystemError(L"cannot replace", path, errno);
        return false;
    }
    temporary.Renamed();
    RemoveOrphanedTemporaries(path);
    return true;
}

FileProducer Whole(std::string_view bytes) {
    return [bytes](const std::function<bool(std::string_view)>& write) { return write(bytes); };
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, std::wstring& error) {
    return ReplaceWith(path, Whole(bytes), true, error);
}

bool ReplaceFile(const std::string& path, const FileProducer& produce, std::wstring& error) {
    return ReplaceWith(path, produce, true, error);
}

bool ReplaceFileWithoutFlush(const std::string& path, std::string_view bytes, std::wstring& error) {
    return ReplaceWith(path, Whole(bytes), false, error);
}

}  // namespace platform
