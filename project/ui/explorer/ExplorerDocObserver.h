/*
 * Separates hearing document events from acting on them: the reactor deals with the document
 * manager, and the observer interface is what the receiving class implements. The reactor holds
 * only a reference to its observer, and its registration lasts as long as the object does. An
 * event thus goes from the manager to the reactor's override and on to the observer method of the
 * same name.
 */
#pragma once
// What the notebook hears of the CAD program's documents, and the reactor the host creates on
// the notebook to pass it each document-manager event unchanged.

#include "platform/ed/documents/DocManagerReactor.h"

namespace kest::project {

// All events are pure virtual, so an implementer has to define even those it ignores.
class IExplorerPaletteDocObserver {
public:
    // Has to be declared, because the copy constructor below keeps the compiler from supplying a
    // default one.
    IExplorerPaletteDocObserver() = default;
    virtual void OnDocumentCreateStarted(AcApDocument* document) = 0;
    virtual void OnDocumentCreated(AcApDocument* document) = 0;
    virtual void OnDocumentToBeDestroyed(AcApDocument* document) = 0;
    // Comes with a file name only, since the document object no longer exists. Work that needs the
    // document belongs in OnDocumentToBeDestroyed.
    virtual void OnDocumentDestroyed(const ACHAR* fileName) = 0;
    virtual void OnDocumentCreateCanceled(AcApDocument* document) = 0;
    virtual void OnDocumentLockModeWillChange(AcApDocument* document,
                                              AcAp::DocLockMode myCurrentMode,
                                              AcAp::DocLockMode myNewMode,
                                              AcAp::DocLockMode currentMode,
                                              const ACHAR* globalCmdName) = 0;
    virtual void OnDocumentLockModeChangeVetoed(AcApDocument* document,
                                                const ACHAR* globalCmdName) = 0;
    virtual void OnDocumentBecameCurrent(AcApDocument* document) = 0;
    virtual void OnDocumentToBeActivated(AcApDocument* document) = 0;
    virtual void OnDocumentToBeDeactivated(AcApDocument* document) = 0;
    virtual void OnDocumentActivationModified(bool activation) = 0;
    virtual void OnDocumentActivated(AcApDocument* document) = 0;
    virtual void OnDocumentLockModeChanged(AcApDocument* document, AcAp::DocLockMode myPreviousMode,
                                           AcAp::DocLockMode myCurrentMode,
                                           AcAp::DocLockMode currentMode,
                                           const ACHAR* globalCmdName) = 0;

protected:
    // Protected copying lets implementing classes be copied but not a bare observer, which would
    // slice the object.
    IExplorerPaletteDocObserver(const IExplorerPaletteDocObserver&) = default;
    IExplorerPaletteDocObserver& operator=(const IExplorerPaletteDocObserver&) = default;
    // Not virtual, and protected so that nobody can delete an implementer through this interface;
    // the reactor does not own its observer.
    ~IExplorerPaletteDocObserver() = default;
};

// Added to the document manager while it lives.
class CExplorerPaletteDocReactor : public AcApDocManagerReactor {
public:
    explicit CExplorerPaletteDocReactor(IExplorerPaletteDocObserver& observer);
    // A copy serves the same observer and registers itself too, so while both live the observer
    // gets each event twice.
    CExplorerPaletteDocReactor(const CExplorerPaletteDocReactor& other);
    // The reference member cannot be bound to another observer, so assignment is ruled out.
    CExplorerPaletteDocReactor& operator=(const CExplorerPaletteDocReactor&) = delete;
    ~CExplorerPaletteDocReactor() override;

    void documentCreateStarted(AcApDocument* document) override;
    void documentCreated(AcApDocument* document) override;
    void documentToBeDestroyed(AcApDocument* document) override;
    void documentDestroyed(const ACHAR* fileName) override;
    void documentCreateCanceled(AcApDocument* document) override;
    void documentLockModeWillChange(AcApDocument* document, AcAp::DocLockMode myCurrentMode,
                                    AcAp::DocLockMode myNewMode, AcAp::DocLockMode currentMode,
                                    const ACHAR* globalCmdName) override;
    void documentLockModeChangeVetoed(AcApDocument* document, const ACHAR* globalCmdName) override;
    void documentLockModeChanged(AcApDocument* document, AcAp::DocLockMode myPreviousMode,
                                 AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                 const ACHAR* globalCmdName) override;
    void documentBecameCurrent(AcApDocument* document) override;
    void documentToBeActivated(AcApDocument* document) override;
    void documentToBeDeactivated(AcApDocument* document) override;
    void documentActivationModified(bool activation) override;
    void documentActivated(AcApDocument* document) override;

private:
    // Has to outlive the reactor, which can be called until its destructor has removed it from the
    // manager.
    IExplorerPaletteDocObserver& m_observer;
};

}  // namespace kest::project
