#pragma once
// Holds a write lock on the document that is current when the scope begins.

#include "platform/ed/DocManager.h"

namespace cmnAcadDB {

class CDocLocker {
public:
    CDocLocker();
    ~CDocLocker();
    CDocLocker(const CDocLocker&) = delete;
    CDocLocker& operator=(const CDocLocker& other);

private:
    AcApDocument* m_document;
};

}  // namespace cmnAcadDB
