/*
 * Walks a list's nodes with one current position, reading or overwriting values in place. The
 * typed methods pick a group and go through the same two steps: at checks the current node, and
 * step moves past it if it matched. The nodes stay owned by the list, and setters change its data
 * directly.
 */
#include "plinth/xdata/XdataListIterator.h"

#include "plinth/xdata/XdataValue.h"

// The first node is remembered here once, so start returns to it even if another node has since
// been put before it. An iterator made on an empty list stays at null.
ArxDbgXdataListIterator::ArxDbgXdataListIterator(ArxDbgXdataList& list)
    : m_first(list.m_list.data()), m_current(m_first) {}

ArxDbgXdataListIterator::~ArxDbgXdataListIterator() = default;

resbuf* ArxDbgXdataListIterator::at(int group) const {
    return m_current != nullptr && m_current->restype == group ? m_current : nullptr;
}

// A null node means the group did not match or the list has ended; the position then stays put, so
// a caller can try another kind on the same node.
bool ArxDbgXdataListIterator::step(resbuf* node) {
    if (node == nullptr) return false;
    m_current = node->rbnext;
    return true;
}

// On a mismatch the caller's value is left unchanged, as in the other getters.
bool ArxDbgXdataListIterator::getInteger(int& value) {
    resbuf* node = at(1070);
    if (node != nullptr) value = node->resval.rint;
    return step(node);
}

bool ArxDbgXdataListIterator::getLong(long& value) {
    resbuf* node = at(1071);
    if (node != nullptr) value = node->resval.rlong;
    return step(node);
}

// The handle is stored as text, so it is read as a string first and converted only when group 1005
// matched.
bool ArxDbgXdataListIterator::getHandle(AcDbHandle& handle) {
    CString text;
    if (!getGenericString(1005, text)) return false;
    handle = text.GetString();
    return true;
}

bool ArxDbgXdataListIterator::getDirection(AcGeVector3d& vector) {
    AcGePoint3d point;
    if (!getGenericPoint(1013, point)) return false;
    vector = AcGeVector3d(point.x, point.y, point.z);
    return true;
}

bool ArxDbgXdataListIterator::setInteger(int value) {
    resbuf* node = at(1070);
    // The group holds 16 bits, so larger values are cut just as newInteger cuts them.
    if (node != nullptr) node->resval.rint = xdataValue::toShort(value);
    return step(node);
}

bool ArxDbgXdataListIterator::setLong(long value) {
    resbuf* node = at(1071);
    if (node != nullptr) node->resval.rlong = static_cast<Adesk::Int32>(value);
    return step(node);
}

bool ArxDbgXdataListIterator::setHandle(const AcDbHandle& handle) {
    ACHAR text[17] = {};
    xdataValue::handleText(handle, text);
    return setGenericString(1005, text);
}

// Goes through a point because group 1013 stores its x, y and z in the same array as a point
// group.
bool ArxDbgXdataListIterator::setDirection(const AcGeVector3d& vector) {
    return setGenericPoint(1013, AcGePoint3d(vector.x, vector.y, vector.z));
}

bool ArxDbgXdataListIterator::getGenericReal(int group, double& value) {
    resbuf* node = at(group);
    if (node != nullptr) value = node->resval.rreal;
    return step(node);
}

bool ArxDbgXdataListIterator::getGenericString(int group, CString& value) {
    resbuf* node = at(group);
    if (node != nullptr) value = node->resval.rstring;
    return step(node);
}

bool ArxDbgXdataListIterator::getGenericPoint(int group, AcGePoint3d& point) {
    resbuf* node = at(group);
    if (node != nullptr) point = xdataValue::pointOf(node);
    return step(node);
}

bool ArxDbgXdataListIterator::setGenericReal(int group, double value) {
    resbuf* node = at(group);
    if (node != nullptr) node->resval.rreal = value;
    return step(node);
}

bool ArxDbgXdataListIterator::setGenericString(int group, const wchar_t* value) {
    resbuf* node = at(group);
    // The node owns its string, so acutUpdString replaces it with a new copy instead of storing
    // the caller's pointer. Null is written as an empty string.
    if (node != nullptr) acutUpdString(value != nullptr ? value : L"", node->resval.rstring);
    return step(node);
}

bool ArxDbgXdataListIterator::setGenericPoint(int group, const AcGePoint3d& point) {
    resbuf* node = at(group);
    if (node != nullptr) xdataValue::setPoint(node, point);
    return step(node);
}
