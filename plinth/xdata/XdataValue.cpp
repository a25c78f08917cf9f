/*
 * Creates single value nodes and converts between them and the program's number, point and handle
 * types. The creating functions return an unlinked node that the caller owns, and the caller must
 * pass a group that fits the value, since it is not checked here.
 */
#include "plinth/xdata/XdataValue.h"

#include <cstdint>

namespace xdataValue {

// 40000 becomes -25536 and 70000 becomes 4464.
short toShort(int value) { return static_cast<short>(static_cast<std::uint16_t>(value)); }

resbuf* newInteger(int value) {
    resbuf* node = acutNewRb(1070);
    node->resval.rint = toShort(value);
    return node;
}

resbuf* newLong(long value) {
    resbuf* node = acutNewRb(1071);
    // Where long has 64 bits, only the low 32 are kept.
    node->resval.rlong = static_cast<Adesk::Int32>(value);
    return node;
}

resbuf* newReal(int group, double value) {
    resbuf* node = acutNewRb(group);
    node->resval.rreal = value;
    return node;
}

resbuf* newString(int group, const wchar_t* text) {
    resbuf* node = acutNewRb(group);
    // Null text becomes an empty string.
    acutNewString(text != nullptr ? text : L"", node->resval.rstring);
    return node;
}

resbuf* newPoint(int group, const AcGePoint3d& point) {
    resbuf* node = acutNewRb(group);
    setPoint(node, point);
    return node;
}

// The array reference makes the compiler reject a buffer of another size, so the 17 passed on
// matches it.
void handleText(const AcDbHandle& handle, ACHAR (&text)[17]) {
    handle.getIntoAsciiBuffer(text, 17);
}

AcGePoint3d pointOf(const resbuf* node) {
    return {node->resval.rpoint[0], node->resval.rpoint[1], node->resval.rpoint[2]};
}

void setPoint(resbuf* node, const AcGePoint3d& point) {
    node->resval.rpoint[0] = point.x;
    node->resval.rpoint[1] = point.y;
    node->resval.rpoint[2] = point.z;
}

}  // namespace xdataValue
