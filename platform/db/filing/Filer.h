/*
 * Declares the abstract interfaces between the code that reads or writes an object and the place
 * its data goes. The binary interface is positional: a reader calls the typed methods in the order
 * in which the writer called theirs. The DXF interface hands over one group at a time, and the
 * reader chooses by its code. In both, non-virtual item overloads forward to the virtual methods,
 * so a concrete filer implements just the latter. Failures show in the filer's status, which a
 * caller may test after several reads.
 */
#pragma once
// The two filers through which objects write and read their data: the binary one (copies,
// undo, the data of classes that have no DXF form) and the DXF one (group codes).

#include "platform/db/data/ResBuf.h"
#include "platform/db/ids/AcDb.h"
#include "platform/db/ids/AcString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/db/ids/RxObject.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Scale.h"

// The calls pass no tag a reader could test, so writing and reading must agree on type and order:
// ReadColor takes a UInt8, a UInt16 and a UInt32 just as WriteColor left them. A field added to
// one side has to be added to the other at the same place.
class AcDbDwgFiler : public AcRxObject {
    // Declares the runtime class members that the ACDB_DEFINE_ABSTRACT_CLASS line in Filer.cpp
    // defines, so a rename has to touch both.
    ACRX_DECLARE_MEMBERS(AcDbDwgFiler);

public:
    // ReadSizedBytes ignores what readUInt32 returns and asks here instead, so an implementation
    // must make a failed read visible in this status too.
    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual AcDb::FilerType filerType() const = 0;
    // Lets a reader fail the filer over a value that was read without error but has no meaning, as
    // ReadEnum does with eInvalidInput.
    virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
    virtual void resetFilerStatus() = 0;
    virtual AcDbDatabase* database() const = 0;
    // Not pure: a filer that does not override it reports the current version and maintenance
    // release.
    virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version,
                                         AcDb::MaintenanceReleaseVersion& maintenance) const;

    // The four kinds of reference have their own id types and their own methods, so the kind is
    // fixed by the type at the call. Reading an id back as another kind would break the match with
    // the writer.
    virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) = 0;
    virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) = 0;
    virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) = 0;
    virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) = 0;
    virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) = 0;
    virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) = 0;
    virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) = 0;
    virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) = 0;

    // The text is allocated; release it with acutDelString.
    virtual Acad::ErrorStatus readString(ACHAR** text) = 0;
    virtual Acad::ErrorStatus writeString(const ACHAR* text) = 0;
    virtual Acad::ErrorStatus readString(AcString& text) = 0;
    virtual Acad::ErrorStatus writeString(const AcString& text) = 0;
    // The chunk's buffer is allocated; release it with delete[].
    virtual Acad::ErrorStatus readBChunk(ads_binary* chunk) = 0;
    virtual Acad::ErrorStatus writeBChunk(const ads_binary& chunk) = 0;
    virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) = 0;
    virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) = 0;
    // The width is part of the contract between writer and reader: a value written with writeInt32
    // has to be read with readInt32, even if it would fit a smaller type.
    virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
    virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
    virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
    virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
    virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
    virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
    virtual Acad::ErrorStatus readUInt64(Adesk::UInt64* value) = 0;
    virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
    virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
    virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
    virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
    virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
    virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
    virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
    // No item overload forwards to this pair; a bool given to readItem or writeItem goes to
    // readBool or writeBool. Code that needs the Boolean form calls it by name, on both sides.
    virtual Acad::ErrorStatus readBoolean(Adesk::Boolean* value) = 0;
    virtual Acad::ErrorStatus writeBoolean(Adesk::Boolean value) = 0;
    virtual Acad::ErrorStatus readBool(bool* value) = 0;
    virtual Acad::ErrorStatus writeBool(bool value) = 0;
    virtual Acad::ErrorStatus readDouble(double* value) = 0;
    virtual Acad::ErrorStatus writeDouble(double value) = 0;
    virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
    virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
    virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
    virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
    virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
    virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
    virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
    virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
    virtual Acad::ErrorStatus readScale3d(AcGeScale3d* value) = 0;
    virtual Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) = 0;
    // The size comes from the caller and is not handed back by the filer. Data of varying length
    // therefore needs its count written ahead, which WriteSizedBytes and ReadSizedBytes do with a
    // UInt32.
    virtual Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr size) = 0;
    virtual Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr size) = 0;

    // The offset has the same type as the result of tell, so a noted position can be passed back
    // without narrowing.
    virtual Acad::ErrorStatus seek(Adesk::Int64 offset, int method) = 0;
    virtual Adesk::Int64 tell() const = 0;

    // These overloads let the argument's type pick the method, which templates depend on: ReadEnum
    // with Stored = Adesk::Int16 lands in readInt16 without naming it. A derived class that
    // declares its own readItem or writeItem hides the whole set for calls made through that
    // class.
    Acad::ErrorStatus readItem(AcDbHardOwnershipId* id) { return readHardOwnershipId(id); }
    Acad::ErrorStatus writeItem(const AcDbHardOwnershipId& id) { return writeHardOwnershipId(id); }
    Acad::ErrorStatus readItem(AcDbSoftOwnershipId* id) { return readSoftOwnershipId(id); }
    Acad::ErrorStatus writeItem(const AcDbSoftOwnershipId& id) { return writeSoftOwnershipId(id); }
    Acad::ErrorStatus readItem(AcDbHardPointerId* id) { return readHardPointerId(id); }
    Acad::ErrorStatus writeItem(const AcDbHardPointerId& id) { return writeHardPointerId(id); }
    Acad::ErrorStatus readItem(AcDbSoftPointerId* id) { return readSoftPointerId(id); }
    Acad::ErrorStatus writeItem(const AcDbSoftPointerId& id) { return writeSoftPointerId(id); }
    // Ownership is as for readString: the caller releases the text. The AcString overload below
    // leaves no such duty.
    Acad::ErrorStatus readItem(ACHAR** text) { return readString(text); }
    // Takes wide text. A plain char pointer would not match; it converts to bool and would pick
    // that overload without an error.
    Acad::ErrorStatus writeItem(const ACHAR* text) { return writeString(text); }
    Acad::ErrorStatus readItem(AcString& text) { return readString(text); }
    Acad::ErrorStatus writeItem(const AcString& text) { return writeString(text); }
    Acad::ErrorStatus readItem(ads_binary* chunk) { return readBChunk(chunk); }
    Acad::ErrorStatus writeItem(const ads_binary& chunk) { return writeBChunk(chunk); }
    Acad::ErrorStatus readItem(AcDbHandle* handle) { return readAcDbHandle(handle); }
    Acad::ErrorStatus writeItem(const AcDbHandle& handle) { return writeAcDbHandle(handle); }
    Acad::ErrorStatus readItem(Adesk::Int64* v) { return readInt64(v); }
    // For integers the static type of the argument decides what is written. A literal such as 1 is
    // an int, so a field that is read through an Adesk::Int16 pointer needs a cast to Adesk::Int16
    // when it is written.
    Acad::ErrorStatus writeItem(Adesk::Int64 v) { return writeInt64(v); }
    Acad::ErrorStatus readItem(Adesk::Int32* v) { return readInt32(v); }
    Acad::ErrorStatus writeItem(Adesk::Int32 v) { return writeInt32(v); }
    Acad::ErrorStatus readItem(Adesk::Int16* v) { return readInt16(v); }
    Acad::ErrorStatus writeItem(Adesk::Int16 v) { return writeInt16(v); }
    Acad::ErrorStatus readItem(Adesk::Int8* v) { return readInt8(v); }
    Acad::ErrorStatus writeItem(Adesk::Int8 v) { return writeInt8(v); }
    Acad::ErrorStatus readItem(Adesk::UInt64* v) { return readUInt64(v); }
    Acad::ErrorStatus writeItem(Adesk::UInt64 v) { return writeUInt64(v); }
    Acad::ErrorStatus readItem(Adesk::UInt32* v) { return readUInt32(v); }
    Acad::ErrorStatus writeItem(Adesk::UInt32 v) { return writeUInt32(v); }
    Acad::ErrorStatus readItem(Adesk::UInt16* v) { return readUInt16(v); }
    Acad::ErrorStatus writeItem(Adesk::UInt16 v) { return writeUInt16(v); }
    Acad::ErrorStatus readItem(Adesk::UInt8* v) { return readUInt8(v); }
    Acad::ErrorStatus writeItem(Adesk::UInt8 v) { return writeUInt8(v); }
    Acad::ErrorStatus readItem(bool* v) { return readBool(v); }
    Acad::ErrorStatus writeItem(bool v) { return writeBool(v); }
    Acad::ErrorStatus readItem(double* v) { return readDouble(v); }
    Acad::ErrorStatus writeItem(double v) { return writeDouble(v); }
    Acad::ErrorStatus readItem(AcGePoint2d* v) { return readPoint2d(v); }
    Acad::ErrorStatus writeItem(const AcGePoint2d& v) { return writePoint2d(v); }
    Acad::ErrorStatus readItem(AcGePoint3d* v) { return readPoint3d(v); }
    Acad::ErrorStatus writeItem(const AcGePoint3d& v) { return writePoint3d(v); }
    Acad::ErrorStatus readItem(AcGeVector2d* v) { return readVector2d(v); }
    Acad::ErrorStatus writeItem(const AcGeVector2d& v) { return writeVector2d(v); }
    Acad::ErrorStatus readItem(AcGeVector3d* v) { return readVector3d(v); }
    Acad::ErrorStatus writeItem(const AcGeVector3d& v) { return writeVector3d(v); }
    Acad::ErrorStatus readItem(AcGeScale3d* v) { return readScale3d(v); }
    Acad::ErrorStatus writeItem(const AcGeScale3d& v) { return writeScale3d(v); }
};

// Default number of significant digits of reals written to a DXF file.
constexpr int kDfltPrec = -1;

// Each value travels with a group code, so a reader can branch on the code, as ReadDxfColor does,
// and need not know the order beforehand. Writing has one method per value type, but reading has
// just readItem, which fills a resbuf whose restype tells which member of resval to use.
class AcDbDxfFiler : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbDxfFiler);

public:
    virtual int rewindFiler() = 0;
    // There is no setFilerStatus here: a reader that finds a bad value reports it through
    // setError, which records a message as well.
    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual void resetFilerStatus() = 0;
    // Records the status and the message, formatted the Windows way (%s a wide text).
    virtual Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format, ...) = 0;
    // Both forms take C variable arguments, so nothing converts them to suit the format. Pass an
    // AcString as its kwszPtr(), not as the object.
    virtual Acad::ErrorStatus setError(const ACHAR* format, ...) = 0;
    virtual const ACHAR* errorMessage() const = 0;
    virtual AcDb::FilerType filerType() const = 0;
    // ResolveNameLater passes this result on to FindRecord, which accepts null and then finds
    // nothing.
    virtual AcDbDatabase* database() const = 0;
    virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version,
                                         AcDb::MaintenanceReleaseVersion& maintenance) const;
    // The base keeps no precision: after setPrecision(6) this still returns 16. A filer with an
    // adjustable precision has to override both methods.
    virtual int precision() const { return 16; }
    virtual void setPrecision(int) {}
    virtual bool includesDefaultValues() const = 0;

    // Reads the next group. A text or binary value stays owned by the filer until the
    // next read; a point takes its y and z groups with it; an object reference comes as
    // the entity name of the id.
    virtual Acad::ErrorStatus readItem(resbuf* item) = 0;
    // A second name for readItem; not virtual, so overriding readItem changes both.
    Acad::ErrorStatus readResBuf(resbuf* item) { return readItem(item); }
    // Makes the group just read the next one again.
    virtual void pushBackItem() = 0;
    virtual bool atEOF() = 0;
    // True, and the marker taken, when the next group is the subclass marker of that name.
    virtual bool atSubclassData(const ACHAR* subClassName) = 0;
    virtual bool atExtendedData() = 0;
    virtual bool atEndOfObject() = 0;
    virtual bool atEmbeddedObjectStart() = 0;

    // The group code is taken from the item itself, unlike in the overloads below that get it as
    // an argument. An override of this method in a derived class hides those overloads for calls
    // through that class.
    virtual Acad::ErrorStatus writeItem(const resbuf& item) = 0;
    Acad::ErrorStatus writeResBuf(const resbuf& item) { return writeItem(item); }
    // One method covers the four reference kinds because in DXF the code tells them apart, for
    // example 330 for a soft pointer and 360 for a hard owner. A wrong code changes the meaning of
    // the reference.
    virtual Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus writeString(AcDb::DxfCode code, const ACHAR* text) = 0;
    // In DXF the code also fixes the type of the value: 70 holds a 16-bit integer, 90 a 32-bit
    // one, 290 a boolean. The method must suit the code, or a reader parses the group wrongly.
    virtual Acad::ErrorStatus writeBool(AcDb::DxfCode code, bool value) = 0;
    virtual Acad::ErrorStatus writeInt8(AcDb::DxfCode code, Adesk::Int8 value) = 0;
    virtual Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) = 0;
    virtual Acad::ErrorStatus writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value) = 0;
    virtual Acad::ErrorStatus writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value) = 0;
    // A call without a precision delivers kDfltPrec, -1, which is no digit count; the
    // implementation has to put its own in place. Default arguments follow the static type of the
    // filer, so overrides should repeat the same default.
    virtual Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value,
                                          int precision = kDfltPrec) = 0;
    // No writeItem overload leads here. A double given to writeItem is written by writeDouble, so
    // an angle has to be written by calling this method by name.
    virtual Acad::ErrorStatus writeAngle(AcDb::DxfCode code, double angle,
                                         int precision = kDfltPrec) = 0;
    // The code given is that of x. By the DXF convention y follows at code + 10, and z of a 3D
    // point at code + 20, so a point at 10 also uses 20 and 30.
    virtual Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value,
                                           int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value,
                                           int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writeVector2d(AcDb::DxfCode code, const AcGeVector2d& value,
                                            int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value,
                                            int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writeScale3d(AcDb::DxfCode code, const AcGeScale3d& value,
                                           int precision = kDfltPrec) = 0;
    // Binary data, cut into chunks of at most 127 bytes.
    virtual Acad::ErrorStatus writeBytes(AcDb::DxfCode code, const void* bytes,
                                         Adesk::UIntPtr size) = 0;
    // The writing side of what atEmbeddedObjectStart detects.
    virtual Acad::ErrorStatus writeEmbeddedObjectStart() = 0;

    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const ACHAR* text) {
        return writeString(code, text);
    }
    // The pointer is used just for the length of the call, while the caller's string is alive.
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcString& text) {
        return writeString(code, text.kwszPtr());
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcDbObjectId& id) {
        return writeObjectId(code, id);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, bool value) { return writeBool(code, value); }
    // Adesk::UInt8 and Adesk::UInt64 have no overload. The first is promoted to int and so is not
    // written as an 8-bit value unless cast; the second fits several overloads equally well and
    // does not compile.
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int8 value) {
        return writeInt8(code, value);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int16 value) {
        return writeInt16(code, value);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int32 value) {
        return writeInt32(code, value);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int64 value) {
        return writeInt64(code, value);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt16 value) {
        return writeUInt16(code, value);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt32 value) {
        return writeUInt32(code, value);
    }
    // Only the overloads for reals, points, vectors and scales take a precision, which they pass
    // on unchanged, kDfltPrec included.
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, double value, int prec = kDfltPrec) {
        return writeDouble(code, value, prec);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint2d& v, int prec = kDfltPrec) {
        return writePoint2d(code, v, prec);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint3d& v, int prec = kDfltPrec) {
        return writePoint3d(code, v, prec);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGeVector2d& v, int prec = kDfltPrec) {
        return writeVector2d(code, v, prec);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGeVector3d& v, int prec = kDfltPrec) {
        return writeVector3d(code, v, prec);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGeScale3d& v, int prec = kDfltPrec) {
        return writeScale3d(code, v, prec);
    }
};
