#pragma once
// A drawing object that keeps an arbitrary byte stream in the drawing: values go in with
// << and come back, in the same order, with >>. The bytes are in MFC's archive layout.

#include <memory>

#include "platform/base/files/Archive.h"
#include "platform/base/files/MemFile.h"
#include "platform/base/system/OleDateTime.h"
#include "platform/db/objects/Object.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace kest::core {

class CDwgArchiver : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(CDwgArchiver);

    CDwgArchiver();
    ~CDwgArchiver() override;

    CDwgArchiver& operator>>(unsigned char& value) { return load(value); }
    CDwgArchiver& operator>>(unsigned short& value) { return load(value); }
    CDwgArchiver& operator>>(int& value) { return load(value); }
    CDwgArchiver& operator>>(unsigned int& value) { return load(value); }
    CDwgArchiver& operator>>(long& value) { return load(value); }
    CDwgArchiver& operator>>(unsigned long& value) { return load(value); }
    CDwgArchiver& operator>>(long long& value) { return load(value); }
    CDwgArchiver& operator>>(unsigned long long& value) { return load(value); }
    CDwgArchiver& operator>>(float& value) { return load(value); }
    CDwgArchiver& operator>>(double& value) { return load(value); }
    CDwgArchiver& operator>>(CString& value) { return load(value); }
    CDwgArchiver& operator>>(AcDbObjectId& value);
    CDwgArchiver& operator>>(AcDbObjectIdArray& value);
    CDwgArchiver& operator>>(AcGePoint2d& value);
    CDwgArchiver& operator>>(AcGePoint3d& value);
    CDwgArchiver& operator>>(COleDateTime& value);

    CDwgArchiver& operator<<(unsigned char value) { return store(value); }
    CDwgArchiver& operator<<(unsigned short value) { return store(value); }
    CDwgArchiver& operator<<(int value) { return store(value); }
    CDwgArchiver& operator<<(unsigned int value) { return store(value); }
    CDwgArchiver& operator<<(long value) { return store(value); }
    CDwgArchiver& operator<<(unsigned long value) { return store(value); }
    CDwgArchiver& operator<<(long long value) { return store(value); }
    CDwgArchiver& operator<<(unsigned long long value) { return store(value); }
    CDwgArchiver& operator<<(float value) { return store(value); }
    CDwgArchiver& operator<<(double value) { return store(value); }
    CDwgArchiver& operator<<(const CString& value) { return store(value); }
    CDwgArchiver& operator<<(const wchar_t* value) { return store(CString(value)); }
    CDwgArchiver& operator<<(const AcDbObjectId& value);
    CDwgArchiver& operator<<(const AcDbObjectIdArray& value);
    CDwgArchiver& operator<<(const AcGePoint2d& value);
    CDwgArchiver& operator<<(const AcGePoint3d& value);
    CDwgArchiver& operator<<(const COleDateTime& value);
    // Writes all of the other's bytes, without a length, and leaves it empty.
    CDwgArchiver& operator<<(CDwgArchiver& other);

    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Takes over the other's bytes, leaving it empty.
    Acad::ErrorStatus setUData(CDwgArchiver& other);
    Adesk::UInt32 getLength();
    Adesk::UInt32 getPosition();
    // Moves the position by `offset` from where it is; the new position.
    Adesk::Int32 seek(Adesk::Int32 offset);

    Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
    Acad::ErrorStatus subClose() override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    template <class T>
    CDwgArchiver& store(const T& value) {
        prepareToStore();
        *m_stream << value;
        return *this;
    }
    template <class T>
    CDwgArchiver& load(T& value) {
        prepareToLoad();
        *m_stream >> value;
        return *this;
    }
    void prepareToStore();
    void prepareToLoad();
    void openStream(UINT mode);
    // Closes an open stream, a writer's buffered bytes reaching the data.
    void closeStream() const;
    void flushStream() const;
    // Hands the bytes out and leaves the data empty.
    std::vector<BYTE> takeData();

    // Filing out of a const object closes the stream, as saving the drawing requires.
    mutable CMemFile m_data;
    mutable std::unique_ptr<CArchive> m_stream;
};

}  // namespace kest::core
