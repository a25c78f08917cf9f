/*
 * Values are laid end to end in one byte buffer, with no tags and no padding, so a reader must ask
 * for the same types in the order they were written. Reads and writes share a single position, and
 * m_end marks where the written bytes stop inside a buffer that may be larger. Writes go through
 * room(), which calls grow() when space runs out; reads go through readBytes(), which checks
 * against m_end. The first read past the end sets m_status, and later reads then fail until that
 * status is reset.
 */
#include "platform/db/filing/MemoryDwgFiler.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/base/strings/Utf16Units.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"

namespace platform::db {

MemoryDwgFiler::MemoryDwgFiler(AcDb::FilerType type, AcDbDatabase* database)
    : m_type(type), m_database(database) {}

// The position starts at 0, ready to read. m_end can take its value from m_bytes because m_bytes
// is declared first in the class and so already holds the moved bytes.
MemoryDwgFiler::MemoryDwgFiler(AcDb::FilerType type, AcDbDatabase* database,
                               std::vector<unsigned char> bytes)
    : m_type(type), m_database(database), m_bytes(std::move(bytes)), m_end(m_bytes.size()) {}

// Cuts off the unwritten room, so the size is exactly what was written. The reference shows the
// live buffer: a later write may change or reallocate it.
const std::vector<unsigned char>& MemoryDwgFiler::bytes() const {
    m_bytes.resize(m_end);
    return m_bytes;
}

std::vector<unsigned char> MemoryDwgFiler::take() {
    m_bytes.resize(m_end);
    std::vector<unsigned char> bytes = std::move(m_bytes);
    // A moved-from vector has no promised content, so it is cleared to match the zeroed end and
    // position.
    m_bytes.clear();
    m_end = 0;
    m_position = 0;
    return bytes;
}

// clear() keeps the capacity, so grow() can resize within the old storage without allocating.
// m_status is left as it was.
void MemoryDwgFiler::writeInto(std::vector<unsigned char> room) {
    m_bytes = std::move(room);
    m_bytes.clear();
    m_end = 0;
    m_position = 0;
}

// An empty buffer asked for 8 bytes gets 256; a full one of 256 asked for 260 gets 512; one of 512
// asked for 2512 gets 2512, since doubling would not be enough.
void MemoryDwgFiler::grow(std::size_t end) {
    constexpr std::size_t kFirstRoom = 256;
    // Doubling what is written, not up to the room given: a thread's reused room may be far
    // larger than one object's bytes, and each byte resized is cleared.
    m_bytes.resize(std::max({end, 2 * m_bytes.size(), kFirstRoom}));
}

Acad::ErrorStatus MemoryDwgFiler::writeBytes(const void* buffer, Adesk::UIntPtr size) {
    // An empty chunk may come with a null buffer, which memcpy must not be given.
    if (size > 0) std::memcpy(room(size), buffer, size);
    return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::readBytes(void* buffer, Adesk::UIntPtr size) {
    if (m_status != Acad::eOk) return m_status;
    // The limit is m_end and not the buffer's size, as the bytes between them were never written.
    // A failed read leaves the position where it was.
    if (m_position + size > m_end) {
        m_status = Acad::eEndOfFile;
        return m_status;
    }
    std::memcpy(buffer, m_bytes.data() + m_position, size);
    m_position += size;
    return Acad::eOk;
}

// Any method other than SEEK_CUR and SEEK_END counts from the start. The target may equal m_end,
// to append, but not pass it: with the position at 10, an offset of -12 from there is refused. A
// refusal changes neither the position nor m_status.
Acad::ErrorStatus MemoryDwgFiler::seek(Adesk::Int64 offset, int method) {
    Adesk::Int64 base = 0;
    if (method == SEEK_CUR) base = static_cast<Adesk::Int64>(m_position);
    if (method == SEEK_END) base = static_cast<Adesk::Int64>(m_end);
    const Adesk::Int64 target = base + offset;
    if (target < 0 || target > static_cast<Adesk::Int64>(m_end)) return Acad::eInvalidInput;
    m_position = static_cast<size_t>(target);
    return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::writeId(const AcDbObjectId& id) {
    return put(id.handle().value());
}

Acad::ErrorStatus MemoryDwgFiler::readId(AcDbObjectId& id) {
    Adesk::UInt64 value = 0;
    if (get(&value) != Acad::eOk) return m_status;
    // Cleared first, so that a handle of 0, or a filer without a database, gives a null id.
    id.setNull();
    if (value != 0 && m_database != nullptr)
        m_database->getAcDbObjectId(id, true, AcDbHandle(value));
    return Acad::eOk;
}

// All four kinds of reference share the same stored form, and the kind itself is not recorded.
Acad::ErrorStatus MemoryDwgFiler::readHardOwnershipId(AcDbHardOwnershipId* id) {
    return readId(*id);
}
Acad::ErrorStatus MemoryDwgFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    return writeId(id);
}
Acad::ErrorStatus MemoryDwgFiler::readSoftOwnershipId(AcDbSoftOwnershipId* id) {
    return readId(*id);
}
Acad::ErrorStatus MemoryDwgFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    return writeId(id);
}
Acad::ErrorStatus MemoryDwgFiler::readHardPointerId(AcDbHardPointerId* id) { return readId(*id); }
Acad::ErrorStatus MemoryDwgFiler::writeHardPointerId(const AcDbHardPointerId& id) {
    return writeId(id);
}
Acad::ErrorStatus MemoryDwgFiler::readSoftPointerId(AcDbSoftPointerId* id) { return readId(*id); }
Acad::ErrorStatus MemoryDwgFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
    return writeId(id);
}

// Texts are stored as UTF-16, as the drawing format counts them: their count, then the units,
// encoded in the room ahead of the count.
Acad::ErrorStatus MemoryDwgFiler::writeText(std::wstring_view text) {
    constexpr std::size_t kCount = sizeof(Adesk::UInt32);
    const std::size_t endBefore = m_end;
    const std::size_t start = m_position;
    // Reserves two units for each character, the surrogate pair case. Three Latin letters reserve
    // 4 + 12 bytes but use 4 + 6, so the position and the end are drawn back afterwards.
    unsigned char* at = room(kCount + 2 * sizeof(char16_t) * text.size());
    const auto units = static_cast<Adesk::UInt32>(platform::EncodeUtf16(text, at + kCount));
    std::memcpy(at, &units, kCount);
    // The room the widest form would have taken is given back.
    m_position = start + kCount + units * sizeof(char16_t);
    m_end = std::max(endBefore, m_position);
    return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::writeString(const ACHAR* text) {
    return writeText(text != nullptr ? std::wstring_view(text) : std::wstring_view());
}

// Up to the first null, as the text's pointer reads.
Acad::ErrorStatus MemoryDwgFiler::writeString(const AcString& text) {
    return writeString(text.kwszPtr());
}

Acad::ErrorStatus MemoryDwgFiler::readText(std::wstring& text) {
    Adesk::UInt32 count = 0;
    if (get(&count) != Acad::eOk) return m_status;
    // Checked before the string is allocated, so a damaged count cannot ask for a huge one.
    if (m_position + count * sizeof(char16_t) > m_end) {
        m_status = Acad::eEndOfFile;
        return m_status;
    }
    std::u16string units(count, u'\0');
    readBytes(units.data(), count * sizeof(char16_t));
    text = platform::Utf16ToWide(units);
    return m_status;
}

Acad::ErrorStatus MemoryDwgFiler::readString(ACHAR** text) {
    std::wstring value;
    if (readText(value) != Acad::eOk) return m_status;
    // The copy stops at the first null. When reading fails, the caller's pointer is not touched.
    return acutNewString(value.c_str(), *text);
}

Acad::ErrorStatus MemoryDwgFiler::readString(AcString& text) {
    std::wstring value;
    if (readText(value) != Acad::eOk) return m_status;
    text = AcString(std::move(value));
    return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::writeBChunk(const ads_binary& chunk) {
    // A negative length is stored as 0, which readBChunk() accepts as an empty chunk.
    const Adesk::Int16 size = chunk.clen > 0 ? chunk.clen : 0;
    put(size);
    return writeBytes(chunk.buf, static_cast<Adesk::UIntPtr>(size));
}

Acad::ErrorStatus MemoryDwgFiler::readBChunk(ads_binary* chunk) {
    Adesk::Int16 size = 0;
    if (get(&size) != Acad::eOk) return m_status;
    if (size < 0 || m_position + static_cast<size_t>(size) > m_end) {
        m_status = Acad::eEndOfFile;
        return m_status;
    }
    chunk->clen = size;
    // The caller owns this array, which needs delete[]; an empty chunk still gets one byte.
    chunk->buf = new char[size > 0 ? size : 1];
    return readBytes(chunk->buf, static_cast<Adesk::UIntPtr>(size));
}

Acad::ErrorStatus MemoryDwgFiler::writeAcDbHandle(const AcDbHandle& handle) {
    return put(handle.value());
}

Acad::ErrorStatus MemoryDwgFiler::readAcDbHandle(AcDbHandle* handle) {
    Adesk::UInt64 value = 0;
    if (get(&value) != Acad::eOk) return m_status;
    *handle = value;
    return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::writePoint2d(const AcGePoint2d& v) {
    put(v.x);
    return put(v.y);
}

Acad::ErrorStatus MemoryDwgFiler::readPoint2d(AcGePoint2d* v) {
    get(&v->x);
    // A failure on x stays in m_status, so this last result answers for both coordinates.
    return get(&v->y);
}

Acad::ErrorStatus MemoryDwgFiler::writePoint3d(const AcGePoint3d& v) {
    put(v.x);
    put(v.y);
    return put(v.z);
}

// Not all or nothing: with 20 bytes left, x and y are filled, z fails, and the position stays 16
// bytes on.
Acad::ErrorStatus MemoryDwgFiler::readPoint3d(AcGePoint3d* v) {
    get(&v->x);
    get(&v->y);
    return get(&v->z);
}

Acad::ErrorStatus MemoryDwgFiler::writeVector2d(const AcGeVector2d& v) {
    put(v.x);
    return put(v.y);
}

Acad::ErrorStatus MemoryDwgFiler::readVector2d(AcGeVector2d* v) {
    get(&v->x);
    return get(&v->y);
}

Acad::ErrorStatus MemoryDwgFiler::writeVector3d(const AcGeVector3d& v) {
    put(v.x);
    put(v.y);
    return put(v.z);
}

Acad::ErrorStatus MemoryDwgFiler::readVector3d(AcGeVector3d* v) {
    get(&v->x);
    get(&v->y);
    return get(&v->z);
}

Acad::ErrorStatus MemoryDwgFiler::writeScale3d(const AcGeScale3d& v) {
    put(v.sx);
    put(v.sy);
    return put(v.sz);
}

Acad::ErrorStatus MemoryDwgFiler::readScale3d(AcGeScale3d* v) {
    get(&v->sx);
    get(&v->sy);
    return get(&v->sz);
}

}  // namespace platform::db
