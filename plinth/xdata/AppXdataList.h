/*
 * Owns heap entries through raw pointers: append and prepend take an entry over, at lends it, and
 * removeAndDestroy or the destructor deletes it. Names are not checked on the way in, so two
 * entries may share one and a look-up finds the first.
 */
#pragma once
// The extended data of every application on one object, one entry per application.

#include "platform/ge/Array.h"
#include "plinth/xdata/AppXdata.h"

class ArxDbgAppXdataList {
public:
    explicit ArxDbgAppXdataList(AcDbObject* object);
    // A copy would hold the same pointers and delete each entry twice.
    ArxDbgAppXdataList(const ArxDbgAppXdataList&) = delete;
    ArxDbgAppXdataList& operator=(const ArxDbgAppXdataList&) = delete;
    virtual ~ArxDbgAppXdataList();

    int entries() const { return m_entries.length(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    ArxDbgAppXdata* at(int index) const { return m_entries[index]; }
    // Names compare ignoring case.
    bool contains(const wchar_t* appName) const { return find(appName) != -1; }

    void removeAndDestroy(const wchar_t* appName);
    void removeAndDestroy();
    void append(ArxDbgAppXdata* entry) { m_entries.append(entry); }
    void prepend(ArxDbgAppXdata* entry) { m_entries.insertAt(0, entry); }

private:
    int find(const wchar_t* appName) const;
    void addEntry(resbuf* run);

    AcArray<ArxDbgAppXdata*> m_entries{0, 8};
    AcDbObject* m_object;
    resbuf* m_startNode = nullptr;
};
