/*
 * Splits an object's extended data chain into runs, one per application name group, and wraps each
 * run in a heap entry that the list owns. The constructor does the splitting through addEntry;
 * look-up and removal by name go through find. The destructor frees the detached header node and
 * then the entries.
 */
#include "plinth/xdata/AppXdataList.h"

#include <cwctype>

namespace {

bool sameNameIgnoringCase(const wchar_t* a, const wchar_t* b) {
    for (; *a != 0 && *b != 0; ++a, ++b)
        if (std::towlower(*a) != std::towlower(*b)) return false;
    // The loop ends when either name ends, so only names of one length match: ABC against ABCD
    // compares null with D and fails.
    return *a == *b;
}

}  // namespace

ArxDbgAppXdataList::ArxDbgAppXdataList(AcDbObject* object) : m_object(object) {
    resbuf* chain = object->xData(nullptr);
    if (chain != nullptr && chain->restype == -3) {
        m_startNode = chain;
        chain = chain->rbnext;
        m_startNode->rbnext = nullptr;
    }
    // Each name group starts the run of a new application.
    while (chain != nullptr) {
        resbuf* last = chain;
        while (last->rbnext != nullptr && last->rbnext->restype != 1001) last = last->rbnext;
        // For 1001 A, 1000 x, 1001 B the cut falls before B, whose node is saved here because
        // cutting loses the way to it.
        resbuf* next = last->rbnext;
        last->rbnext = nullptr;
        addEntry(chain);
        chain = next;
    }
}

ArxDbgAppXdataList::~ArxDbgAppXdataList() {
    acutRelRb(m_startNode);
    removeAndDestroy();
}

void ArxDbgAppXdataList::addEntry(resbuf* run) {
    const wchar_t* name = run->restype == 1001 ? run->resval.rstring : L"";
    auto* entry = new ArxDbgAppXdata(name, m_object->database());
    entry->adoptResbufChain(run);
    append(entry);
}

int ArxDbgAppXdataList::find(const wchar_t* appName) const {
    for (int i = 0; i < m_entries.length(); ++i)
        if (sameNameIgnoringCase(m_entries[i]->getAppName(), appName)) return i;
    return -1;
}

void ArxDbgAppXdataList::removeAndDestroy(const wchar_t* appName) {
    const int index = find(appName);
    if (index == -1) return;
    delete m_entries[index];
    m_entries.removeAt(index);
}

void ArxDbgAppXdataList::removeAndDestroy() {
    for (int i = 0; i < m_entries.length(); ++i) delete m_entries[i];
    m_entries.setLogicalLength(0);
}
