#pragma once
// An owning chain of result buffers with constant-time access to both ends.

#include "platform/db/data/ResBuf.h"

class ArxDbgRbList {
public:
    ArxDbgRbList() = default;
    // Takes ownership of the chain.
    explicit ArxDbgRbList(resbuf* chain);
    ArxDbgRbList(const ArxDbgRbList& other);
    ArxDbgRbList& operator=(const ArxDbgRbList& other);
    virtual ~ArxDbgRbList();

    resbuf* data() const { return m_head; }
    bool isEmpty() const { return m_head == nullptr; }
    int length() const;

    void addHead(resbuf* node);
    void addTail(resbuf* node);
    // Moves the other chain to the end of this one.
    void append(ArxDbgRbList& other);
    void adoptData(resbuf* chain);
    resbuf* orphanData();

    resbuf* detach(resbuf* node);
    resbuf* detach(resbuf* first, resbuf* last);
    resbuf* detachHead() { return detach(m_head); }
    resbuf* detachTail() { return detach(m_tail); }
    void remove(resbuf* node);
    void removeHead() { remove(m_head); }
    void removeTail() { remove(m_tail); }
    void removeAll();

private:
    bool addToEmptyList(resbuf* node);
    void takeChain(resbuf* chain);

    resbuf* m_head = nullptr;
    resbuf* m_tail = nullptr;
};
