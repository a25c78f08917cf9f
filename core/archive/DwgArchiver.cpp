/*
 * Keeps a growable byte buffer inside a drawing object and streams values through it with a
 * CArchive. Every << and >> passes through prepareToStore or prepareToLoad, which check the open
 * mode and open m_stream over m_data in the wanted direction. The stream buffers, so code that
 * measures, files or hands over m_data flushes or closes the stream first. A change of direction
 * starts again at byte 0. DWG filing carries the bytes behind a version and a length.
 */
#include "core/archive/DwgArchiver.h"

#include <algorithm>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"

namespace kest::core {

ACRX_DXF_DEFINE_MEMBERS(CDwgArchiver, AcDbObject, 29, 6, 1, CDwgArchiver, "RILL2015")

namespace {

// Filed ahead of the data. A reader that meets a higher number than its own refuses the object, so
// raising it shuts out older readers.
constexpr Adesk::UInt16 kObjectVersion = 1;
constexpr UINT kGrowBytes = 1024;
constexpr int kStreamBuffer = 4096;
constexpr const wchar_t* kSubclass = L"CDwgArchiver";
// Stored bytes are read in pieces, so that a damaged length cannot ask for more memory
// than the drawing holds.
constexpr Adesk::UInt32 kFilerPiece = 65536;

}  // namespace

CDwgArchiver::CDwgArchiver() : m_data(kGrowBytes) {}

CDwgArchiver::~CDwgArchiver() { closeStream(); }

// Closing comes before the seek, since a writer's buffered bytes go to the current position of
// m_data. The new stream then starts at byte 0: after storing 1 and 2, the first >> gives 1.
void CDwgArchiver::openStream(UINT mode) {
    closeStream();
    m_data.SeekToBegin();
    m_stream = std::make_unique<CArchive>(&m_data, mode, kStreamBuffer);
}

void CDwgArchiver::closeStream() const {
    if (m_stream == nullptr) return;
    m_stream->Close();
    m_stream.reset();
}

// Keeps the stream open. A writer's buffer goes into m_data; for a reader, MFC's Flush moves the
// file position back from the end of the read-ahead to the next unread byte.
void CDwgArchiver::flushStream() const {
    if (m_stream != nullptr) m_stream->Flush();
}

void CDwgArchiver::prepareToStore() {
    // A write to an object not open for write would bypass undo.
    if (assertWriteEnabled() != Acad::eOk) AfxThrowArchiveException(CArchiveException::readOnly);
    // A stream already storing is kept, so successive values follow one another instead of each
    // starting at byte 0.
    if (m_stream == nullptr || !m_stream->IsStoring()) openStream(CArchive::store);
}

void CDwgArchiver::prepareToLoad() {
    if (assertReadEnabled() != Acad::eOk) AfxThrowArchiveException(CArchiveException::writeOnly);
    if (m_stream == nullptr || !m_stream->IsLoading()) openStream(CArchive::load);
}

std::vector<BYTE> CDwgArchiver::takeData() {
    closeStream();
    std::vector<BYTE> bytes = m_data.Detach();
    m_data.Attach({}, kGrowBytes);
    return bytes;
}

// Reads the two handle halves in the order operator<< wrote them and looks the handle up in the
// working database, without creating an entry. With no such database or no match the result is
// kNull, yet the eight bytes are consumed, so the next value still reads correctly.
CDwgArchiver& CDwgArchiver::operator>>(AcDbObjectId& value) {
    Adesk::UInt32 low = 0;
    Adesk::UInt32 high = 0;
    *this >> low >> high;
    value = AcDbObjectId::kNull;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr ||
        database->getAcDbObjectId(value, false, AcDbHandle(low, high)) != Acad::eOk)
        value = AcDbObjectId::kNull;
    return *this;
}

// Replaces what the array held. The count comes first, then eight bytes an id: three ids take 4 +
// 24 = 28 bytes.
CDwgArchiver& CDwgArchiver::operator>>(AcDbObjectIdArray& value) {
    Adesk::UInt32 count = 0;
    *this >> count;
    value.setLogicalLength(0);
    // Grown as the ids arrive, so that a damaged count fails at the end of the data.
    for (Adesk::UInt32 i = 0; i < count; ++i) {
        AcDbObjectId id;
        *this >> id;
        value.append(id);
    }
    return *this;
}

CDwgArchiver& CDwgArchiver::operator>>(AcGePoint2d& value) { return *this >> value.x >> value.y; }

CDwgArchiver& CDwgArchiver::operator>>(AcGePoint3d& value) {
    return *this >> value.x >> value.y >> value.z;
}

CDwgArchiver& CDwgArchiver::operator>>(COleDateTime& value) {
    double date = 0.0;
    *this >> date;
    value = COleDateTime(date);
    return *this;
}

// Stores the handle, because an object id holds only for the session while the handle stays with
// the object in the drawing.
CDwgArchiver& CDwgArchiver::operator<<(const AcDbObjectId& value) {
    const AcDbHandle handle = value.handle();
    return *this << handle.low() << handle.high();
}

CDwgArchiver& CDwgArchiver::operator<<(const AcDbObjectIdArray& value) {
    *this << static_cast<Adesk::UInt32>(value.length());
    for (int i = 0; i < value.length(); ++i) *this << value[i];
    return *this;
}

CDwgArchiver& CDwgArchiver::operator<<(const AcGePoint2d& value) {
    return *this << value.x << value.y;
}

CDwgArchiver& CDwgArchiver::operator<<(const AcGePoint3d& value) {
    return *this << value.x << value.y << value.z;
}

CDwgArchiver& CDwgArchiver::operator<<(const COleDateTime& value) {
    // The date travels as a day number whose fraction is the time of day: .25 is six in the
    // morning.
    return *this << static_cast<double>(value.m_dt);
}

CDwgArchiver& CDwgArchiver::operator<<(CDwgArchiver& other) {
    // Comes before takeData, so that a refused write throws while the other object still has its
    // bytes.
    prepareToStore();
    other.assertWriteEnabled();
    const std::vector<BYTE> bytes = other.takeData();
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return *this;
}

// May return fewer bytes than asked for at the end of the data, where >> throws instead; callers
// need to check the count.
UINT CDwgArchiver::Read(void* buffer, UINT count) {
    prepareToLoad();
    return m_stream->Read(buffer, count);
}

void CDwgArchiver::Write(const void* buffer, UINT count) {
    prepareToStore();
    m_stream->Write(buffer, count);
}

Acad::ErrorStatus CDwgArchiver::setUData(CDwgArchiver& other) {
    assertWriteEnabled();
    other.assertWriteEnabled();
    std::vector<BYTE> bytes = other.takeData();
    // The old stream must end before the new bytes arrive, or its buffered output would later land
    // in them. The next >> or << opens a fresh stream at byte 0.
    closeStream();
    m_data.Attach(std::move(bytes), kGrowBytes);
    return Acad::eOk;
}

Adesk::UInt32 CDwgArchiver::getLength() {
    // Without the flush a freshly stored int could still sit in the stream's buffer and its four
    // bytes be missing from the length.
    flushStream();
    return static_cast<Adesk::UInt32>(m_data.GetLength());
}

Adesk::UInt32 CDwgArchiver::getPosition() {
    flushStream();
    return static_cast<Adesk::UInt32>(m_data.GetPosition());
}

// The stream stays open and goes on from the new place: after reading a four-byte int from the
// start, seek(8) returns 12.
Adesk::Int32 CDwgArchiver::seek(Adesk::Int32 offset) {
    flushStream();
    return static_cast<Adesk::Int32>(m_data.Seek(offset, CFile::current));
}

Acad::ErrorStatus CDwgArchiver::subOpen(AcDb::OpenMode mode) {
    if (const Acad::ErrorStatus es = AcDbObject::subOpen(mode); es != Acad::eOk) return es;
    // A stream can outlast subClose, which flushes it but does not close it. With its buffer
    // emptied there, this rewind makes the next value start at byte 0.
    m_data.SeekToBegin();
    return Acad::eOk;
}

Acad::ErrorStatus CDwgArchiver::subClose() {
    const Acad::ErrorStatus es = AcDbObject::subClose();
    flushStream();
    return es;
}

Acad::ErrorStatus CDwgArchiver::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeUInt16(kObjectVersion);
    // Saving ends the stream; the host's own copies (undo, cloning) leave it open.
    if (filer->filerType() == AcDb::kFileFiler)
        closeStream();
    else if (m_stream != nullptr && m_stream->IsStoring())
        m_stream->Flush();
    // Taken only after the close or flush above, so that the length covers the bytes a writer
    // still had buffered.
    const auto length = static_cast<Adesk::UInt32>(m_data.GetLength());
    filer->writeUInt32(length);
    filer->writeBytes(m_data.data(), length);
    return filer->filerStatus();
}

Acad::ErrorStatus CDwgArchiver::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    // Returning eMakeMeProxy has the host keep the object as a proxy instead of reading a layout
    // this code does not know.
    if (version > kObjectVersion) return Acad::eMakeMeProxy;
    Adesk::UInt32 length = 0;
    filer->readUInt32(&length);
    std::vector<BYTE> bytes;
    // A length of 150000 is read as 65536, 65536 and 18928 bytes. The buffer grows by one piece at
    // a time, and the first failed read ends the loop.
    for (Adesk::UInt32 left = length; left > 0 && filer->filerStatus() == Acad::eOk;) {
        const Adesk::UInt32 piece = std::min(left, kFilerPiece);
        const size_t at = bytes.size();
        bytes.resize(at + piece);
        if (filer->readBytes(bytes.data() + at, piece) != Acad::eOk) break;
        left -= piece;
    }
    // Leaves before m_data is touched, so a failed read keeps the earlier bytes.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // The stream over the old bytes would go on at a position the new ones do not have.
    closeStream();
    m_data.Attach(std::move(bytes), kGrowBytes);
    return filer->filerStatus();
}

// DXF gets the subclass marker and the version only; the stored bytes travel through DWG filing.
Acad::ErrorStatus CDwgArchiver::dxfOutFields(AcDbDxfFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, kSubclass);
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(kObjectVersion));
    return filer->filerStatus();
}

Acad::ErrorStatus CDwgArchiver::dxfInFields(AcDbDxfFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
    if (!filer->atSubclassData(kSubclass)) return filer->filerStatus();
    resbuf item;
    filer->readItem(&item);
    if (item.restype == AcDb::kDxfInt16) {
        if (item.resval.rint > kObjectVersion) return Acad::eMakeMeProxy;
    } else {
        // Puts the foreign item back, so that it is still there for whoever reads the filer next.
        filer->pushBackItem();
        filer->setError(Acad::eInvalidDxfCode, L"nError: expected object version group code %d",
                        AcDb::kDxfInt16);
    }
    return filer->filerStatus();
}

}  // namespace kest::core
