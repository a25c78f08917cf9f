#include "plinth/database/DocLocker.h"

namespace cmnAcadDB {

CDocLocker::CDocLocker() : CDocLocker(acDocManager->curDocument()) {}

CDocLocker::CDocLocker(AcApDocument* document)
    : m_document(document),
      m_locked(acDocManager->lockDocument(document, AcAp::kWrite, nullptr, nullptr, true) ==
               Acad::eOk) {}

// The lock taken is given back even when another document has become current since.
CDocLocker::~CDocLocker() {
    if (m_locked) acDocManager->unlockDocument(m_document);
}

CDocLocker& CDocLocker::operator=(const CDocLocker& other) {
    m_document = other.m_document;
    m_locked = other.m_locked;
    return *this;
}

}  // namespace cmnAcadDB
