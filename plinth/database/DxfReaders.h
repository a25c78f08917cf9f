#pragma once
// Readers of one DXF group for the dxfInFields of custom objects: each takes the next group
// when it carries the expected code; otherwise the group is pushed back for another reader,
// an error is recorded on the filer and the filer's status returned, the value untouched.

#include "platform/base/strings/CString.h"
#include "platform/db/filing/Filer.h"
#include "platform/db/ids/Handle.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Vector2d.h"
#include "platform/ge/Vector3d.h"

namespace DxfReaders {

// Group 10.
Acad::ErrorStatus readDxfPoint2(AcDbDxfFiler* filer, AcGePoint2d& value);
Acad::ErrorStatus readDxfVector2(AcDbDxfFiler* filer, AcGeVector2d& value);
Acad::ErrorStatus readDxfPoint3(AcDbDxfFiler* filer, AcGePoint3d& value);
Acad::ErrorStatus readDxfVector3(AcDbDxfFiler* filer, AcGeVector3d& value);
// Group 280: 1 only for the value 1, else 0.
Acad::ErrorStatus readDxfBoolean(AcDbDxfFiler* filer, int& value);
// Group 170.
Acad::ErrorStatus readDxfInt16(AcDbDxfFiler* filer, short& value);
Acad::ErrorStatus readDxfUInt16(AcDbDxfFiler* filer, unsigned short& value);
// Group 90.
Acad::ErrorStatus readDxfInt32(AcDbDxfFiler* filer, Adesk::Int32& value);
Acad::ErrorStatus readDxfUInt32(AcDbDxfFiler* filer, Adesk::UInt32& value);
// Group 1: the first character of the text; the text.
Acad::ErrorStatus readDxfChar(AcDbDxfFiler* filer, wchar_t& value);
Acad::ErrorStatus readDxfText(AcDbDxfFiler* filer, CString& value);
// Group 140.
Acad::ErrorStatus readDxfDouble(AcDbDxfFiler* filer, double& value);
// Group 320, the handle as hexadecimal text.
Acad::ErrorStatus readDxfHandle(AcDbDxfFiler* filer, AcDbHandle& value);

}  // namespace DxfReaders
