#pragma once
// Filling and reading single extended-data value nodes, shared by the item classes.

#include "platform/db/data/ResBuf.h"
#include "platform/db/ids/Handle.h"
#include "platform/ge/Point3d.h"

namespace xdataValue {

// A 16-bit group keeps an int truncated to its low 16 bits.
short toShort(int value);
resbuf* newInteger(int value);
resbuf* newLong(long value);
resbuf* newReal(int group, double value);
resbuf* newString(int group, const wchar_t* text);
resbuf* newPoint(int group, const AcGePoint3d& point);
// The hexadecimal text of the handle.
void handleText(const AcDbHandle& handle, ACHAR (&text)[17]);
AcGePoint3d pointOf(const resbuf* node);
void setPoint(resbuf* node, const AcGePoint3d& point);

}  // namespace xdataValue
