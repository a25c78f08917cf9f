/*
 * Collects extended-data values as a chain of nodes in which the group code alone records what a
 * value means. Reals and points share one generic appender each, and the public methods pick the
 * group. The finished chain can be handed out or replaced as a whole.
 */
#pragma once
// The members of a list item of extended data, without tags.

#include "platform/db/ids/Handle.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Vector3d.h"
#include "plinth/xdata/RbList.h"

class ArxDbgXdataList {
public:
    ArxDbgXdataList() = default;
    virtual ~ArxDbgXdataList();

    void appendInteger(int value);
    void appendLong(long value);
    void appendReal(double value) { appendGenericReal(1040, value); }
    void appendDistance(double value) { appendGenericReal(1041, value); }
    void appendScale(double value) { appendGenericReal(1042, value); }
    void appendString(const wchar_t* text);
    void appendHandle(const AcDbHandle& handle);
    void appendPoint(const AcGePoint3d& point) { appendGenericPoint(1010, point); }
    void appendPosition(const AcGePoint3d& point) { appendGenericPoint(1011, point); }
    void appendDisplacement(const AcGePoint3d& point) { appendGenericPoint(1012, point); }
    void appendDirection(const AcGeVector3d& vector);

    void removeAll() { m_list.removeAll(); }
    // Releases the nodes held so far and takes ownership of the given chain.
    void adoptResbufChain(resbuf* chain) { m_list.adoptData(chain); }
    // The caller owns the returned chain, and the list is empty afterwards.
    resbuf* orphanResbufChain() { return m_list.orphanData(); }

private:
    // The iterator keeps plain pointers to nodes of m_list, so it must not be used after those
    // nodes are released.
    friend class ArxDbgXdataListIterator;
    friend class ArxDbgAppXdata;

    void appendGenericReal(int group, double value);
    void appendGenericPoint(int group, const AcGePoint3d& point);

    ArxDbgRbList m_list;
};
