#pragma once
// The binary filer over a byte buffer in memory: copies of objects, the state kept for
// cancelling and undoing changes, and the data that a class without a DXF form stores in a
// drawing file. References are written as handles and read back through the database.

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/db/filing/Filer.h"

namespace platform::db {

class MemoryDwgFiler : public AcDbDwgFiler {
public:
    MemoryDwgFiler(AcDb::FilerType type, AcDbDatabase* database);
    MemoryDwgFiler(AcDb::FilerType type, AcDbDatabase* database, std::vector<unsigned char> bytes);

    const std::vector<unsigned char>& bytes() const;
    // The bytes written, moved out; the filer is empty after.
    std::vector<unsigned char> take();
    // Writes from the start into the storage of `room`, whose bytes are dropped: a caller
    // that writes often hands its last buffer back and allocates nothing.
    void writeInto(std::vector<unsigned char> room);
    bool atEnd() const { return m_position >= m_end; }

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return m_type; }
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    AcDbDatabase* database() const override { return m_database; }

    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
    Acad::ErrorStatus readString(ACHAR** text) override;
    Acad::ErrorStatus writeString(const ACHAR* text) override;
    Acad::ErrorStatus readString(AcString& text) override;
    Acad::ErrorStatus writeString(const AcString& text) override;
    Acad::ErrorStatus readBChunk(ads_binary* chunk) override;
    Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;
    Acad::ErrorStatus readInt64(Adesk::Int64* value) override { return get(value); }
    Acad::ErrorStatus writeInt64(Adesk::Int64 value) override { return put(value); }
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override { return get(value); }
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override { return put(value); }
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override { return get(value); }
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override { return put(value); }
    Acad::ErrorStatus readInt8(Adesk::Int8* value) override { return get(value); }
    Acad::ErrorStatus writeInt8(Adesk::Int8 value) override { return put(value); }
    Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override { return get(value); }
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override { return put(value); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override { return get(value); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override { return put(value); }
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override { return get(value); }
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override { return put(value); }
    Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override { return get(value); }
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override { return put(value); }
    Acad::ErrorStatus readBoolean(Adesk::Boolean* value) override { return get(value); }
    Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override { return put(value); }
    Acad::ErrorStatus readBool(bool* value) override { return get(value); }
    Acad::ErrorStatus writeBool(bool value) override { return put(value); }
    Acad::ErrorStatus readDouble(double* value) override { return get(value); }
    Acad::ErrorStatus writeDouble(double value) override { return put(value); }
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;
    Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr size) override;
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr size) override;
    Acad::ErrorStatus seek(Adesk::Int64 offset, int method) override;
    Adesk::Int64 tell() const override { return static_cast<Adesk::Int64>(m_position); }

private:
    template <class T>
    Acad::ErrorStatus put(T value) {
        std::memcpy(room(sizeof value), &value, sizeof value);
        return Acad::eOk;
    }
    template <class T>
    Acad::ErrorStatus get(T* value) {
        return readBytes(value, sizeof *value);
    }
    // The place for the next size bytes at the position, which moves past them. The buffer
    // grows ahead of the bytes written, so that most writes only copy.
    unsigned char* room(std::size_t size) {
        const std::size_t end = m_position + size;
        if (end > m_bytes.size()) grow(end);
        unsigned char* at = m_bytes.data() + m_position;
        m_position = end;
        if (end > m_end) m_end = end;
        return at;
    }
    void grow(std::size_t end);
    Acad::ErrorStatus readId(AcDbObjectId& id);
    Acad::ErrorStatus writeId(const AcDbObjectId& id);
    Acad::ErrorStatus readText(std::wstring& text);
    Acad::ErrorStatus writeText(std::wstring_view text);

    AcDb::FilerType m_type;
    AcDbDatabase* m_database;
    // Past m_end only room not yet written; bytes() trims it.
    mutable std::vector<unsigned char> m_bytes;
    size_t m_end = 0;
    size_t m_position = 0;
    Acad::ErrorStatus m_status = Acad::eOk;
};

}  // namespace platform::db
