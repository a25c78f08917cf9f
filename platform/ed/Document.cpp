/*
 * Ties a drawing's database to a stack of locks. The database's write check reads the innermost
 * lock, so pushing or popping one at once changes which writes are accepted.
 */
#include "platform/ed/Document.h"

#include "platform/ed/DrawingFileHold.h"

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName)
    : m_database(std::move(database)), m_fileName(std::move(fileName)) {
    // Captures this, so the document must stay at one address while the check is set.
    m_database->setWriteCheck(
        [this] { return AcAp::allowsWrite(myLockMode()) ? Acad::eOk : Acad::eLockViolation; });
}

AcApDocument::~AcApDocument() {
    // Objects closed while the database goes away must not be refused.
    m_database->setWriteCheck(nullptr);
}

void AcApDocument::holdFile(const std::wstring& path) {
    // Let go before the new hold is made: for the same path, a later release would remove the
    // owner record just written.
    m_hold.reset();
    auto hold = std::make_unique<platform::ed::DrawingFileHold>(path);
    if (hold->holds()) m_hold = std::move(hold);
}

std::wstring AcApDocument::heldFile() const { return m_hold != nullptr ? m_hold->path() : L""; }

AcAp::DocLockMode AcApDocument::myLockMode() const {
    return m_locks.empty() ? AcAp::kNotLocked : m_locks.back().mode;
}

std::wstring AcApDocument::myLockCommand() const {
    return m_locks.empty() ? std::wstring() : m_locks.back().command;
}

AcAp::DocLockMode AcApDocument::lockMode(bool /*includeMyLocks*/) const {
    // One execution context: every lock is this context's own.
    return myLockMode();
}

AcAp::DocLockMode AcApDocument::outerLockMode() const {
    // With kWrite pushed first and another lock on top, index 0 gives kWrite.
    return m_locks.size() < 2 ? AcAp::kNotLocked : m_locks[m_locks.size() - 2].mode;
}

bool AcApDocument::popLock() {
    if (m_locks.empty()) return false;
    m_locks.pop_back();
    return true;
}
