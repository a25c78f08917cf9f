/*
 * Carries document events from the document manager to the reactors registered with it. Each
 * reactor event has an empty default, so a listener overrides just those it needs. notify is the
 * shared path: it takes a callable that picks the event and runs it on the registered reactors,
 * and the two activation switches use it to announce a change of their flag.
 */
#include <algorithm>

#include "platform/ed/DocManager.h"
#include "platform/ed/documents/DocManagerReactor.h"

void AcApDocManagerReactor::documentCreateStarted(AcApDocument*) {}
void AcApDocManagerReactor::documentCreated(AcApDocument*) {}
void AcApDocManagerReactor::documentToBeDestroyed(AcApDocument*) {}
void AcApDocManagerReactor::documentDestroyed(const ACHAR*) {}
void AcApDocManagerReactor::documentCreateCanceled(AcApDocument*) {}
void AcApDocManagerReactor::documentLockModeWillChange(AcApDocument*, AcAp::DocLockMode,
                                                       AcAp::DocLockMode, AcAp::DocLockMode,
                                                       const ACHAR*) {}
void AcApDocManagerReactor::documentLockModeChangeVetoed(AcApDocument*, const ACHAR*) {}
void AcApDocManagerReactor::documentLockModeChanged(AcApDocument*, AcAp::DocLockMode,
                                                    AcAp::DocLockMode, AcAp::DocLockMode,
                                                    const ACHAR*) {}
void AcApDocManagerReactor::documentBecameCurrent(AcApDocument*) {}
void AcApDocManagerReactor::documentToBeActivated(AcApDocument*) {}
void AcApDocManagerReactor::documentToBeDeactivated(AcApDocument*) {}
void AcApDocManagerReactor::documentActivationModified(bool) {}
void AcApDocManagerReactor::documentActivated(AcApDocument*) {}

// Only raises a flag in the reactor; the event goes on, and it is for the sender to read the flag.
Acad::ErrorStatus AcApDocManagerReactor::veto() {
    m_vetoed = true;
    return Acad::eOk;
}

// Null and already registered reactors are passed over, so one event reaches a reactor at most
// once.
void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
    if (reactor != nullptr &&
        std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
    std::erase(m_reactors, reactor);
}

void AcApDocManager::notify(const std::function<void(AcApDocManagerReactor&)>& event) {
    // Reactors may add or remove themselves while being told, which would invalidate iterators
    // into m_reactors, so the loop walks a copy. The lookup before each call skips one removed
    // meanwhile, whose pointer may already dangle; one added meanwhile waits for the next event.
    const std::vector<AcApDocManagerReactor*> listening = m_reactors;
    for (AcApDocManagerReactor* reactor : listening)
        if (std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end())
            event(*reactor);
}

Acad::ErrorStatus AcApDocManager::enableDocumentActivation() {
    if (m_activationEnabled) return Acad::eOk;
    // Set before the notice, so a reactor that calls enable again from its handler returns at once
    // instead of starting another round.
    m_activationEnabled = true;
    notify([](AcApDocManagerReactor& reactor) { reactor.documentActivationModified(true); });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::disableDocumentActivation() {
    if (!m_activationEnabled) return Acad::eOk;
    m_activationEnabled = false;
    notify([](AcApDocManagerReactor& reactor) { reactor.documentActivationModified(false); });
    return Acad::eOk;
}
