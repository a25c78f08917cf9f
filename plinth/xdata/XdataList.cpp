/*
 * Turns typed values into result-buffer nodes through the xdataValue helpers and adds them at the
 * tail, so the chain keeps the order of the calls.
 */
#include "plinth/xdata/XdataList.h"

#include "plinth/xdata/XdataValue.h"

ArxDbgXdataList::~ArxDbgXdataList() = default;

void ArxDbgXdataList::appendInteger(int value) { m_list.addTail(xdataValue::newInteger(value)); }

void ArxDbgXdataList::appendLong(long value) { m_list.addTail(xdataValue::newLong(value)); }

void ArxDbgXdataList::appendString(const wchar_t* text) {
    m_list.addTail(xdataValue::newString(1000, text));
}

void ArxDbgXdataList::appendHandle(const AcDbHandle& handle) {
    // Sixteen hexadecimal digits of a 64-bit handle and the terminator.
    ACHAR text[17] = {};
    xdataValue::handleText(handle, text);
    m_list.addTail(xdataValue::newString(1005, text));
}

// A direction is stored as three coordinates like the points; only group 1013 tells it apart.
void ArxDbgXdataList::appendDirection(const AcGeVector3d& vector) {
    appendGenericPoint(1013, AcGePoint3d(vector.x, vector.y, vector.z));
}

void ArxDbgXdataList::appendGenericReal(int group, double value) {
    m_list.addTail(xdataValue::newReal(group, value));
}

void ArxDbgXdataList::appendGenericPoint(int group, const AcGePoint3d& point) {
    m_list.addTail(xdataValue::newPoint(group, point));
}
