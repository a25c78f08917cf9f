/*
 * Registers the reactor with the document manager and passes each event on to the observer.
 * Constructors add the object and the destructor removes it, so registration needs no separate
 * calls. The overrides do no filtering and keep no state; they run the observer directly, so the
 * manager waits until the observer has returned.
 */
#include "platform/ed/DocManager.h"
#include "project/ui/explorer/ExplorerDocObserver.h"

namespace kest::project {

CExplorerPaletteDocReactor::CExplorerPaletteDocReactor(IExplorerPaletteDocObserver& observer)
    : m_observer(observer) {
    // Done in the body, after m_observer is bound, so an event that arrives at once finds the
    // reference set.
    acDocManager->addReactor(this);
}

CExplorerPaletteDocReactor::CExplorerPaletteDocReactor(const CExplorerPaletteDocReactor& other)
    : AcApDocManagerReactor(), m_observer(other.m_observer) {
    // The manager knows reactors by address, so the copy needs its own registration. The base part
    // is built afresh and not copied from the other reactor.
    acDocManager->addReactor(this);
}

// The manager keeps a plain pointer, so leaving it registered would have the next event call a
// destroyed object.
CExplorerPaletteDocReactor::~CExplorerPaletteDocReactor() { acDocManager->removeReactor(this); }

void CExplorerPaletteDocReactor::documentCreateStarted(AcApDocument* document) {
    m_observer.OnDocumentCreateStarted(document);
}

void CExplorerPaletteDocReactor::documentCreated(AcApDocument* document) {
    m_observer.OnDocumentCreated(document);
}

void CExplorerPaletteDocReactor::documentToBeDestroyed(AcApDocument* document) {
    m_observer.OnDocumentToBeDestroyed(document);
}

// The name is passed on as the bare pointer, so an observer that wants it after the call has to
// copy the text.
void CExplorerPaletteDocReactor::documentDestroyed(const ACHAR* fileName) {
    m_observer.OnDocumentDestroyed(fileName);
}

void CExplorerPaletteDocReactor::documentCreateCanceled(AcApDocument* document) {
    m_observer.OnDocumentCreateCanceled(document);
}

// The three modes share one type, so the compiler would not notice if two were swapped; their
// order must match the observer's declaration.
void CExplorerPaletteDocReactor::documentLockModeWillChange(AcApDocument* document,
                                                            AcAp::DocLockMode myCurrentMode,
                                                            AcAp::DocLockMode myNewMode,
                                                            AcAp::DocLockMode currentMode,
                                                            const ACHAR* globalCmdName) {
    m_observer.OnDocumentLockModeWillChange(document, myCurrentMode, myNewMode, currentMode,
                                            globalCmdName);
}

void CExplorerPaletteDocReactor::documentLockModeChangeVetoed(AcApDocument* document,
                                                              const ACHAR* globalCmdName) {
    m_observer.OnDocumentLockModeChangeVetoed(document, globalCmdName);
}

// Here the first mode is the previous one, whereas the announcement before the change starts with
// the current mode.
void CExplorerPaletteDocReactor::documentLockModeChanged(AcApDocument* document,
                                                         AcAp::DocLockMode myPreviousMode,
                                                         AcAp::DocLockMode myCurrentMode,
                                                         AcAp::DocLockMode currentMode,
                                                         const ACHAR* globalCmdName) {
    m_observer.OnDocumentLockModeChanged(document, myPreviousMode, myCurrentMode, currentMode,
                                         globalCmdName);
}

void CExplorerPaletteDocReactor::documentBecameCurrent(AcApDocument* document) {
    m_observer.OnDocumentBecameCurrent(document);
}

void CExplorerPaletteDocReactor::documentToBeActivated(AcApDocument* document) {
    m_observer.OnDocumentToBeActivated(document);
}

void CExplorerPaletteDocReactor::documentToBeDeactivated(AcApDocument* document) {
    m_observer.OnDocumentToBeDeactivated(document);
}

// The only event here that carries neither a document nor a name, just the flag.
void CExplorerPaletteDocReactor::documentActivationModified(bool activation) {
    m_observer.OnDocumentActivationModified(activation);
}

void CExplorerPaletteDocReactor::documentActivated(AcApDocument* document) {
    m_observer.OnDocumentActivated(document);
}

}  // namespace kest::project
