#include "plinth/database/DxfReaders.h"

#include <type_traits>

#include "plinth/common/SystemVariables.h"

namespace DxfReaders {

namespace {

constexpr wchar_t kExpectedCode[] = L"nError: expected group code %d";
constexpr wchar_t kExpectedRealCode[] = L"Error: expected group code %d";

// Stores `take(group)` when the next group has `code`. A group that could not be read is
// not pushed back: pushing back would hand the group read before it out a second time.
template <class Value, class Take>
Acad::ErrorStatus readGroup(AcDbDxfFiler* filer, int code, Value& value, Take take,
                            const wchar_t* mismatch = kExpectedCode) {
    resbuf group = cmnAcadDB::InitResBuf();
    const bool read = filer->readResBuf(&group) == Acad::eOk;
    if (read && group.restype == code) {
        value = take(group);
        return Acad::eOk;
    }
    if (read) filer->pushBackItem();
    filer->setError(Acad::eInvalidDxfCode, mismatch, code);
    return filer->filerStatus();
}

template <class Value>
Acad::ErrorStatus readPoint(AcDbDxfFiler* filer, Value& value) {
    return readGroup(filer, AcDb::kDxfXCoord, value, [](const resbuf& group) {
        const ads_real* p = group.resval.rpoint;
        if constexpr (std::is_constructible_v<Value, double, double, double>)
            return Value(p[0], p[1], p[2]);
        else
            return Value(p[0], p[1]);
    });
}

template <class Value>
Acad::ErrorStatus readInt16(AcDbDxfFiler* filer, Value& value) {
    return readGroup(filer, AcDb::kDxfXInt16, value,
                     [](const resbuf& group) { return static_cast<Value>(group.resval.rint); });
}

template <class Value>
Acad::ErrorStatus readInt32(AcDbDxfFiler* filer, Value& value) {
    return readGroup(filer, AcDb::kDxfInt32, value,
                     [](const resbuf& group) { return static_cast<Value>(group.resval.rlong); });
}

}  // namespace

Acad::ErrorStatus readDxfPoint2(AcDbDxfFiler* filer, AcGePoint2d& value) {
    return readPoint(filer, value);
}
Acad::ErrorStatus readDxfVector2(AcDbDxfFiler* filer, AcGeVector2d& value) {
    return readPoint(filer, value);
}
Acad::ErrorStatus readDxfPoint3(AcDbDxfFiler* filer, AcGePoint3d& value) {
    return readPoint(filer, value);
}
Acad::ErrorStatus readDxfVector3(AcDbDxfFiler* filer, AcGeVector3d& value) {
    return readPoint(filer, value);
}

Acad::ErrorStatus readDxfBoolean(AcDbDxfFiler* filer, int& value) {
    return readGroup(filer, AcDb::kDxfInt8, value,
                     [](const resbuf& group) { return group.resval.rint == 1 ? 1 : 0; });
}

Acad::ErrorStatus readDxfInt16(AcDbDxfFiler* filer, short& value) {
    return readInt16(filer, value);
}
Acad::ErrorStatus readDxfUInt16(AcDbDxfFiler* filer, unsigned short& value) {
    return readInt16(filer, value);
}
Acad::ErrorStatus readDxfInt32(AcDbDxfFiler* filer, Adesk::Int32& value) {
    return readInt32(filer, value);
}
Acad::ErrorStatus readDxfUInt32(AcDbDxfFiler* filer, Adesk::UInt32& value) {
    return readInt32(filer, value);
}

Acad::ErrorStatus readDxfChar(AcDbDxfFiler* filer, wchar_t& value) {
    return readGroup(filer, AcDb::kDxfText, value,
                     [](const resbuf& group) { return group.resval.rstring[0]; });
}

Acad::ErrorStatus readDxfText(AcDbDxfFiler* filer, CString& value) {
    return readGroup(filer, AcDb::kDxfText, value,
                     [](const resbuf& group) { return CString(group.resval.rstring); });
}

Acad::ErrorStatus readDxfDouble(AcDbDxfFiler* filer, double& value) {
    return readGroup(
        filer, AcDb::kDxfXReal, value, [](const resbuf& group) { return group.resval.rreal; },
        kExpectedRealCode);
}

Acad::ErrorStatus readDxfHandle(AcDbDxfFiler* filer, AcDbHandle& value) {
    return readGroup(filer, AcDb::kDxfArbHandle, value,
                     [](const resbuf& group) { return AcDbHandle(group.resval.rstring); });
}

}  // namespace DxfReaders
