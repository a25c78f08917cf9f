#pragma once
// Whole-file reading and replacing: a replaced file is never left half written.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

bool ReadWholeFile(const std::string& path, std::string& bytes, std::wstring& error);

// Reads a file piece by piece, for files too large to be held whole at once.
class ChunkedFileReader {
public:
    ChunkedFileReader() = default;
    ChunkedFileReader(const ChunkedFileReader&) = delete;
    ChunkedFileReader& operator=(const ChunkedFileReader&) = delete;
    ~ChunkedFileReader();

    bool Open(const std::string& path, std::wstring& error);
    // The size of a regular file, 0 for others.
    std::size_t Size() const { return m_size; }
    // Reads up to `size` bytes into `buffer`; `got` is 0 at the end of the file.
    bool ReadSome(char* buffer, std::size_t size, std::size_t& got, std::wstring& error);
    // Back to the start of the file.
    bool Rewind(std::wstring& error);

private:
    int m_descriptor = -1;
    std::size_t m_size = 0;
    std::string m_path;
};

// Writes to a new file beside the target and renames it over the target, so that a
// failed write leaves the old file as it was. A replaced file keeps its permissions; a
// read-only one is refused; a device or pipe is written to in place. Temporary files of
// the target left by writers that died half-way are removed after the rename.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::wstring& error);

// Hands `write` to the producer, which writes the file's bytes piece by piece and returns
// whether it made them all; when a piece fails to be written, `write` returns false and the
// producer should stop. Nothing is replaced unless the producer succeeds.
using FileProducer = std::function<bool(const std::function<bool(std::string_view)>& write)>;
bool ReplaceFile(const std::string& path, const FileProducer& produce, std::wstring& error);

// Replaces the file as ReplaceFile does, whole for every reader, without waiting for the disk
// to hold it: for a record other processes read while this one runs, which a crash may lose.
bool ReplaceFileWithoutFlush(const std::string& path, std::string_view bytes, std::wstring& error);

}  // namespace platform
