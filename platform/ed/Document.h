#pragma once
// A drawing open in the editor: its database, its file name and the locks held on it.
// The database refuses changes while no write lock is held.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/ed/DocLockMode.h"

namespace platform::ed {
class DrawingFileHold;
}

class AcApDocument {
public:
    AcApDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName);
    ~AcApDocument();
    AcApDocument(const AcApDocument&) = delete;
    AcApDocument& operator=(const AcApDocument&) = delete;

    AcDbDatabase* database() const { return m_database.get(); }
    const ACHAR* fileName() const { return m_fileName.c_str(); }
    // A save under another file names the document after it.
    void setFileName(std::wstring fileName) { m_fileName = std::move(fileName); }
    // The transactions of the document's database.
    AcDbTransactionManager* transactionManager() const { return m_database->transactionManager(); }
    // The mode of the innermost lock, kNotLocked when none is held.
    AcAp::DocLockMode myLockMode() const;
    AcAp::DocLockMode lockMode(bool includeMyLocks = true) const;
    // The mode left once the innermost lock is let go.
    AcAp::DocLockMode outerLockMode() const;

    // Holds the drawing's file while the document is open, as a user's open does; a hold
    // already taken is let go first.
    void holdFile(const std::wstring& path);
    // The file held, empty when none.
    std::wstring heldFile() const;

    // The command names the lock was taken for, empty when none.
    void pushLock(AcAp::DocLockMode mode, std::wstring globalCmdName = {}) {
        m_locks.push_back({mode, std::move(globalCmdName)});
    }
    // False when no lock is held.
    bool popLock();
    // The command the innermost lock was taken for; empty when none or no lock is held.
    std::wstring myLockCommand() const;

    // Read from a file that may not be written: one whose mode bits give no write
    // permission to anyone. Only the bits decide, since a session run by the superuser could
    // write the file all the same.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

private:
    std::unique_ptr<AcDbDatabase> m_database;
    std::wstring m_fileName;
    struct Lock {
        AcAp::DocLockMode mode;
        std::wstring command;
    };
    std::vector<Lock> m_locks;
    bool m_readOnly = false;
    std::unique_ptr<platform::ed::DrawingFileHold> m_hold;
};
