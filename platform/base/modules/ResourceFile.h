#pragma once
// The binary resource format the resource compiler writes (a `.res` file): a run of entries,
// each a header (sizes, type and name as an ordinal or a UTF-16 text, language) and its data,
// both padded to a DWORD boundary.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/system/Types.h"

namespace platform {

// A type or name: an ordinal when `text` is empty.
struct ResourceId {
    WORD ordinal = 0;
    std::wstring text;

    bool operator==(const ResourceId&) const = default;
};

struct ResourceEntry {
    ResourceId type;
    ResourceId name;
    WORD language = 0;
    WORD memoryFlags = 0;
    DWORD version = 0;
    DWORD characteristics = 0;
    std::string_view data;  // within the bytes the entries were read from
};

class ResourceFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The entries of `bytes` without the empty leading one; the data views point into `bytes`.
// Throws ResourceFormatError naming the offset of a cut-off or malformed entry.
std::vector<ResourceEntry> ReadResourceFile(std::string_view bytes);

// Little-endian reading of resource data, shared by the readers of each kind.
class ResourceReader {
public:
    explicit ResourceReader(std::string_view bytes, std::string_view what);

    WORD Word();
    DWORD Dword();
    BYTE Byte();
    std::int16_t Short() { return static_cast<std::int16_t>(Word()); }
    // A zero-terminated UTF-16 text.
    std::wstring Text();
    // A text, or 0xFFFF and an ordinal.
    ResourceId Id();
    std::string_view Bytes(std::size_t count);
    // Skips to the next multiple of 4 bytes from the start.
    void AlignToDword();

    std::size_t Offset() const { return m_at; }
    std::size_t Left() const { return m_bytes.size() - m_at; }
    bool AtEnd() const { return m_at >= m_bytes.size(); }
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string_view m_bytes;
    std::string m_what;
    std::size_t m_at = 0;
};

}  // namespace platform
