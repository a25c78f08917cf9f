/*
 * Maintains an owned chain through a head and a tail pointer, which are both null when the list is
 * empty. Whole chains come in through takeChain and leave through orphanData, while detach unlinks
 * a run of nodes and hands it to the caller. Releasing nodes is built on these: they are unlinked
 * first and freed afterwards.
 */
#include "plinth/xdata/RbList.h"

#include "plinth/xdata/RbCopy.h"

ArxDbgRbList::ArxDbgRbList(resbuf* chain) { takeChain(chain); }

ArxDbgRbList::ArxDbgRbList(const ArxDbgRbList& other) { takeChain(copyResbufChain(other.m_head)); }

ArxDbgRbList& ArxDbgRbList::operator=(const ArxDbgRbList& other) {
    // Equal heads mean the same list or two empty ones, so there is nothing to do. Otherwise the
    // copy is complete before adoptData frees the old chain.
    if (other.m_head != m_head) adoptData(copyResbufChain(other.m_head));
    return *this;
}

ArxDbgRbList::~ArxDbgRbList() { removeAll(); }

// Overwrites both pointers without releasing anything, so the list must be empty beforehand. The
// walk finds the last node of a chain of unknown length.
void ArxDbgRbList::takeChain(resbuf* chain) {
    m_head = chain;
    m_tail = chain;
    while (m_tail != nullptr && m_tail->rbnext != nullptr) m_tail = m_tail->rbnext;
}

int ArxDbgRbList::length() const {
    int count = 0;
    for (const resbuf* node = m_head; node != nullptr; node = node->rbnext) ++count;
    return count;
}

bool ArxDbgRbList::addToEmptyList(resbuf* node) {
    if (m_head != nullptr) return false;
    m_head = node;
    m_tail = node;
    return true;
}

void ArxDbgRbList::addHead(resbuf* node) {
    if (addToEmptyList(node)) return;
    node->rbnext = m_head;
    m_head = node;
}

// The node becomes the tail as it is, so it must be a single node with a null rbnext; append joins
// longer chains.
void ArxDbgRbList::addTail(resbuf* node) {
    if (addToEmptyList(node)) return;
    m_tail->rbnext = node;
    m_tail = node;
}

void ArxDbgRbList::append(ArxDbgRbList& other) {
    if (other.isEmpty()) return;
    // Read before orphanData, which clears the other list's tail.
    resbuf* otherTail = other.m_tail;
    resbuf* chain = other.orphanData();
    if (!addToEmptyList(chain)) m_tail->rbnext = chain;
    m_tail = otherTail;
}

void ArxDbgRbList::adoptData(resbuf* chain) {
    removeAll();
    takeChain(chain);
}

resbuf* ArxDbgRbList::orphanData() {
    resbuf* chain = m_head;
    m_head = nullptr;
    m_tail = nullptr;
    return chain;
}

resbuf* ArxDbgRbList::detach(resbuf* node) { return detach(node, node); }

// The last node must be the first or follow it in the chain; only the first is searched for. With
// A, B, C, D, detaching B to C leaves A, D and returns B, C.
resbuf* ArxDbgRbList::detach(resbuf* first, resbuf* last) {
    if (m_head == nullptr || first == nullptr || last == nullptr) return nullptr;
    resbuf* before = nullptr;
    resbuf* node = m_head;
    while (node != nullptr && node != first) {
        before = node;
        node = node->rbnext;
    }
    if (node == nullptr) return nullptr;
    (before == nullptr ? m_head : before->rbnext) = last->rbnext;
    // When the run reached the end, the node before it becomes the tail, or null if the whole list
    // went.
    if (m_tail == last) m_tail = before;
    last->rbnext = nullptr;
    return first;
}

void ArxDbgRbList::remove(resbuf* node) { acutRelRb(detach(node)); }

void ArxDbgRbList::removeAll() { acutRelRb(orphanData()); }
