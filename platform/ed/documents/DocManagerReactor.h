#pragma once
// What the document manager tells about its documents: their creation and destruction, which
// one is current and active, and the locks taken on them. Each event's defaults do nothing.

#include "platform/ed/DocLockMode.h"
#include "platform/ge/Adesk.h"
#include "platform/ge/ErrorStatus.h"

class AcApDocument;

class AcApDocManagerReactor {
public:
    virtual ~AcApDocManagerReactor() = default;

    virtual void documentCreateStarted(AcApDocument* pDocCreating);
    virtual void documentCreated(AcApDocument* pDocCreating);
    virtual void documentToBeDestroyed(AcApDocument* pDocToDestroy);
    // The document is gone: only its file name is left.
    virtual void documentDestroyed(const ACHAR* fileName);
    // Its drawing could not be read; no documentCreated follows.
    virtual void documentCreateCanceled(AcApDocument* pDocCreateCancelled);
    // A reactor may call veto to keep the lock as it is.
    virtual void documentLockModeWillChange(AcApDocument* document, AcAp::DocLockMode myCurrentMode,
                                            AcAp::DocLockMode myNewMode,
                                            AcAp::DocLockMode currentMode,
                                            const ACHAR* pGlobalCmdName);
    virtual void documentLockModeChangeVetoed(AcApDocument* document, const ACHAR* pGlobalCmdName);
    virtual void documentLockModeChanged(AcApDocument* document, AcAp::DocLockMode myPreviousMode,
                                         AcAp::DocLockMode myCurrentMode,
                                         AcAp::DocLockMode currentMode,
                                         const ACHAR* pGlobalCmdName);
    virtual void documentBecameCurrent(AcApDocument* document);
    virtual void documentToBeActivated(AcApDocument* pActivatingDoc);
    virtual void documentToBeDeactivated(AcApDocument* pDeActivatedDoc);
    // Switching documents was allowed (true) or barred (false).
    virtual void documentActivationModified(bool bActivation);
    virtual void documentActivated(AcApDocument* pActivatedDoc);

protected:
    // Heard in documentLockModeWillChange only.
    Acad::ErrorStatus veto();

private:
    friend class AcApDocManager;
    bool m_vetoed = false;
};
