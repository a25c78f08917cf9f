#pragma once
// Reads and overwrites the members of a list item one after the other.

#include "platform/base/strings/CString.h"
#include "plinth/xdata/XdataList.h"

class ArxDbgXdataListIterator {
public:
    // Starts at the list's first node as it is now.
    explicit ArxDbgXdataListIterator(ArxDbgXdataList& list);
    virtual ~ArxDbgXdataListIterator();

    void start() { m_current = m_first; }

    // Each getter and setter moves on only when the current node has the kind's group.
    bool getInteger(int& value);
    bool getLong(long& value);
    bool getReal(double& value) { return getGenericReal(1040, value); }
    bool getString(CString& value) { return getGenericString(1000, value); }
    bool getHandle(AcDbHandle& handle);
    bool getDirection(AcGeVector3d& vector);

    bool setInteger(int value);
    bool setLong(long value);
    bool setReal(double value) { return setGenericReal(1040, value); }
    bool setString(const wchar_t* value) { return setGenericString(1000, value); }
    bool setHandle(const AcDbHandle& handle);
    bool setDirection(const AcGeVector3d& vector);

private:
    // The current node when it has the group, else null.
    resbuf* at(int group) const;
    bool getGenericReal(int group, double& value);
    bool getGenericString(int group, CString& value);
    bool getGenericPoint(int group, AcGePoint3d& point);
    bool setGenericReal(int group, double value);
    bool setGenericString(int group, const wchar_t* value);
    bool setGenericPoint(int group, const AcGePoint3d& point);
    bool step(resbuf* node);

    resbuf* m_first;
    resbuf* m_current;
};
