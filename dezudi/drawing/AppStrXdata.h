#pragma once
// One record of cellar data in an object's extended data: the items take consecutive tags
// from a first tag, so a record is written and read back in a fixed field order, and a
// string too long for one item goes as a run of marked pieces.

#include "plinth/xdata/AppXdata.h"

class ArxDbgAppStrXdata : public ArxDbgAppXdata {
public:
    ArxDbgAppStrXdata(int firstTag, const wchar_t* appName, const AcDbObject* object);

    void setInteger(int value);
    void setReal(double value);
    // Longer than 253 characters, or beginning with a piece marker: a run of pieces.
    void setString(const CString& value);
    void setList(ArxDbgXdataList& list);

    // A read that fails leaves the output and the next tag as they were.
    bool getInteger(int& value, bool report = false);
    bool getReal(double& value, bool report = false);
    bool getString(CString& value, bool report = false);
    bool getList(ArxDbgXdataList& list);

    int nextTag() const { return m_nextTag; }

private:
    int m_nextTag;
};
