/*
 * Walks a list by index, with -1 meaning done; a step off either end of the list lands there.
 */
#include "plinth/xdata/AppXdataListIterator.h"

ArxDbgAppXdataListIterator::ArxDbgAppXdataListIterator(const ArxDbgAppXdataList& list)
    : m_list(&list) {
    toFirst();
}

ArxDbgAppXdataListIterator::~ArxDbgAppXdataListIterator() = default;

void ArxDbgAppXdataListIterator::toFirst() { m_index = m_list->isEmpty() ? -1 : 0; }

// An empty list gives 0 - 1 = -1, which is already done.
void ArxDbgAppXdataListIterator::toLast() { m_index = m_list->entries() - 1; }

void ArxDbgAppXdataListIterator::previous() { --m_index; }

void ArxDbgAppXdataListIterator::next() {
    if (++m_index >= m_list->entries()) m_index = -1;
}

ArxDbgAppXdata* ArxDbgAppXdataListIterator::item() const {
    return done() ? nullptr : m_list->at(m_index);
}
