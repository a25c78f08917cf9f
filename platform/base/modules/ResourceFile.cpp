/*
 * Reads little-endian resource data with a cursor that only moves forward over a borrowed view,
 * and splits a resource file into entries with it. Reads that consume values go through Bytes,
 * which checks the length before it moves, so data that ends early raises ResourceFormatError.
 * ReadResourceFile runs one reader over the whole file and a second one bounded to each header.
 */
#include "platform/base/modules/ResourceFile.h"

#include "platform/base/strings/Utf8.h"

namespace platform {

ResourceReader::ResourceReader(std::string_view bytes, std::string_view what)
    : m_bytes(bytes), m_what(what) {}

void ResourceReader::Fail(const std::string& problem) const {
    throw ResourceFormatError(m_what + ": " + problem + " at offset " + std::to_string(m_at));
}

std::string_view ResourceReader::Bytes(std::size_t count) {
    if (count > Left()) Fail("cut off: " + std::to_string(count) + " bytes wanted");
    const std::string_view part = m_bytes.substr(m_at, count);
    m_at += count;
    return part;
}

BYTE ResourceReader::Byte() { return static_cast<BYTE>(Bytes(1)[0]); }

WORD ResourceReader::Word() {
    const std::string_view b = Bytes(2);
    // The BYTE casts stop a char of 0x80 or more from being sign-extended over the other byte;
    // bytes 34 12 give 0x1234.
    return static_cast<WORD>(static_cast<BYTE>(b[0]) | static_cast<BYTE>(b[1]) << 8);
}

DWORD ResourceReader::Dword() {
    // Read in a statement of its own, because the operands of | have no fixed order of evaluation.
    const DWORD low = Word();
    return low | static_cast<DWORD>(Word()) << 16;
}

std::wstring ResourceReader::Text() {
    std::u16string units;
    for (WORD unit = Word(); unit != 0; unit = Word()) units.push_back(static_cast<char16_t>(unit));
    return Utf16ToWide(units);
}

ResourceId ResourceReader::Id() {
    // Peeks without moving, since a text's first unit must still be there for Text().
    if (Left() >= 2 && static_cast<BYTE>(m_bytes[m_at]) == 0xFF &&
        static_cast<BYTE>(m_bytes[m_at + 1]) == 0xFF) {
        Word();
        return ResourceId{Word(), {}};
    }
    return ResourceId{0, Text()};
}

void ResourceReader::AlignToDword() {
    // At offset 6 this gives 2; at offset 8 the outer % 4 turns 4 into 0. The clamp below accepts
    // a last entry without padding.
    const std::size_t padding = (4 - m_at % 4) % 4;
    m_at = std::min(m_at + padding, m_bytes.size());
}

std::vector<ResourceEntry> ReadResourceFile(std::string_view bytes) {
    std::vector<ResourceEntry> entries;
    ResourceReader reader(bytes, "resource file");
    while (!reader.AtEnd()) {
        const std::size_t start = reader.Offset();
        const DWORD dataSize = reader.Dword();
        const DWORD headerSize = reader.Dword();
        // The two sizes just read take 8 bytes, so a smaller header would make headerSize - 8 wrap
        // round.
        if (headerSize < 8 || headerSize > bytes.size() - start)
            reader.Fail("header size " + std::to_string(headerSize) + " out of the file");
        // Starting 8 bytes in, a multiple of 4, leaves the header's DWORD alignment unchanged.
        ResourceReader header(bytes.substr(start + 8, headerSize - 8), "resource header");
        ResourceEntry entry;
        entry.type = header.Id();
        entry.name = header.Id();
        header.AlignToDword();
        header.Dword();  // data version
        entry.memoryFlags = header.Word();
        entry.language = header.Word();
        entry.version = header.Dword();
        entry.characteristics = header.Dword();
        // The header reader has its own position, so the file reader must skip the header too,
        // including any fields left unread.
        reader.Bytes(headerSize - 8);
        entry.data = reader.Bytes(dataSize);
        reader.AlignToDword();
        // The format opens with an empty entry of type and name 0.
        if (dataSize != 0 || entry.type != ResourceId{} || entry.name != ResourceId{})
            entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace platform
