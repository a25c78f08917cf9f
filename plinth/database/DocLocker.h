#pragma once
// Holds a write lock on a document: the one current when the scope begins, or the one named.

#include "platform/ed/DocManager.h"

namespace cmnAcadDB {

class CDocLocker {
public:
    CDocLocker();
    explicit CDocLocker(AcApDocument* document);
    ~CDocLocker();
    CDocLocker(const CDocLocker&) = delete;
    CDocLocker& operator=(const CDocLocker& other);

private:
    AcApDocument* m_document;
    // A lock refused is not given back: it would let go of one the document held before.
    bool m_locked;
};

}  // namespace cmnAcadDB
