#pragma once
// Walks the entries of an ArxDbgAppXdataList forwards or backwards.

#include "plinth/xdata/AppXdataList.h"

class ArxDbgAppXdataListIterator {
public:
    explicit ArxDbgAppXdataListIterator(const ArxDbgAppXdataList& list);
    virtual ~ArxDbgAppXdataListIterator();

    virtual void toFirst();
    virtual void toLast();
    virtual void previous();
    virtual void next();
    // Null when done.
    virtual ArxDbgAppXdata* item() const;
    virtual bool done() const { return m_index == -1; }

private:
    int m_index = -1;
    const ArxDbgAppXdataList* m_list;
};
