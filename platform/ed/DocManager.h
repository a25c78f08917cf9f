#pragma once
// The documents of the session: which one is active in the window, which one commands
// work on (the current one), and the locks taken on them. The current document's
// database is the working database.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ed/Document.h"

class AcApDocumentIterator;
class AcApDocManagerReactor;

class AcApDocManager {
public:
    // A document that holds its file follows its drawing to each file it is saved as.
    AcApDocManager();
    ~AcApDocManager();
    AcApDocManager(const AcApDocManager&) = delete;
    AcApDocManager& operator=(const AcApDocManager&) = delete;

    // The reactors stay the caller's; each hears the events in the order it was added
    // (platform/ed/documents/DocManagerReactor.h).
    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);

    // While barred, activateDocument refuses with eNotApplicable.
    Acad::ErrorStatus enableDocumentActivation();
    Acad::ErrorStatus disableDocumentActivation();
    bool isDocumentActivationEnabled() const { return m_activationEnabled; }

    // Takes the database; the first document becomes active and current. With SDI 1 and a
    // document open, the database is dropped and null returned.
    AcApDocument* addDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName);
    // eInvalidInput for a document that is not open; another document becomes current.
    Acad::ErrorStatus closeDocument(AcApDocument* document);
    // Closes every document.
    void closeAll();

    int documentCount() const { return static_cast<int>(m_documents.size()); }
    AcApDocument* curDocument() const { return m_current; }
    AcApDocument* mdiActiveDocument() const { return m_active; }
    // The document that holds the database, or null.
    AcApDocument* document(const AcDbDatabase* database) const;
    // The open documents in the order they were opened; the caller deletes the iterator.
    AcApDocumentIterator* newAcApDocumentIterator() const;
    // Reads the drawing into a new document that becomes active and current and holds its
    // file; the read's status when it fails. A file whose mode bits give no write permission
    // opens read-only. With SDI 1 and a document open, eNotApplicable and nothing read.
    Acad::ErrorStatus appContextOpenDocument(const ACHAR* fileName);

    Acad::ErrorStatus setCurDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kNone,
                                     bool activate = false);
    Acad::ErrorStatus activateDocument(AcApDocument* document, bool bPassScript = false);

    // Queues the text as typed input for the document, run after the current command
    // (platform/ed/PendingInput.h); eInvalidInput for a document that is not open or no
    // text. With `bActivate` the document becomes active when its turn comes; otherwise
    // the text waits until the document is active.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* pAcTargetDocument, const ACHAR* pszExecute,
                                          bool bActivate = true, bool bWrapUpInactiveDoc = false,
                                          bool bEchoString = true);

    // eInvalidInput for a document that is not open or a mode that is no lock. The reactors
    // hear the lock taken under the command name, and let go under it marked "#"
    // ("#PARTIALREGEN"), or with an empty name when it was taken without one.
    Acad::ErrorStatus lockDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const ACHAR* globalCmdName = nullptr,
                                   const ACHAR* localCmdName = nullptr, bool prompt = true);
    // eNotApplicable when the document holds no lock.
    Acad::ErrorStatus unlockDocument(AcApDocument* document);

    // Makes the module's resources current until the matching pop, which gives back the
    // handle that was current before; false for a pop without a push.
    void pushResourceHandle(HINSTANCE module);
    bool popResourceHandle();

private:
    bool isOpen(const AcApDocument* document) const;
    // SDI is on and a document is open.
    bool refusesAnotherDocument() const;
    void makeCurrent(AcApDocument* document);
    void makeActive(AcApDocument* document);
    // Lists the document and tells that its creation started.
    AcApDocument* startDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName);
    // Takes the document out of the list and deletes it; nothing becomes current.
    void destroy(AcApDocument* document);
    // Every reactor still added hears it, in the order they were added.
    void notify(const std::function<void(AcApDocManagerReactor&)>& event);
    // False when a reactor vetoed the change.
    bool lockModeWillChange(AcApDocument* document, AcAp::DocLockMode newMode,
                            const ACHAR* globalCmdName);
    void lockModeChanged(AcApDocument* document, AcAp::DocLockMode previousMode,
                         const ACHAR* globalCmdName);

    std::vector<std::unique_ptr<AcApDocument>> m_documents;
    AcApDocument* m_current = nullptr;
    AcApDocument* m_active = nullptr;
    std::vector<HINSTANCE> m_resourceHandles;
    std::vector<AcApDocManagerReactor*> m_reactors;
    bool m_activationEnabled = true;
};

AcApDocManager* acDocManagerPtr();

// Lets callers write acDocManager->curDocument() as with the real interface.
struct AcApDocManagerAccess {
    AcApDocManager* operator->() const { return acDocManagerPtr(); }
    operator AcApDocManager*() const { return acDocManagerPtr(); }
};
inline constexpr AcApDocManagerAccess acDocManager{};

// The current document, or null.
AcApDocument* curDoc();
