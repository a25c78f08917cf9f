#include "plinth/database/DocLocker.h"

namespace cmnAcadDB {

CDocLocker::CDocLocker() : m_document(acDocManager->curDocument()) {
    acDocManager->lockDocument(m_document, AcAp::kWrite, nullptr, nullptr, true);
}

// The lock taken is given back even when another document has become current since.
CDocLocker::~CDocLocker() { acDocManager->unlockDocument(m_document); }

CDocLocker& CDocLocker::operator=(const CDocLocker& other) {
    m_document = other.m_document;
    return *this;
}

}  // namespace cmnAcadDB
