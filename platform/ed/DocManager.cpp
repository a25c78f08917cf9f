#include "platform/ed/DocManager.h"

#include <algorithm>

#include "platform/base/modules/Resources.h"
#include "platform/db/database/SavedAsNotice.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/documents/DocManagerReactor.h"

namespace {

const ACHAR* CommandName(const ACHAR* name) { return name != nullptr ? name : L""; }

}  // namespace

AcApDocument* AcApDocManager::addDocument(std::unique_ptr<AcDbDatabase> database,
                                          std::wstring fileName) {
    if (refusesAnotherDocument()) return nullptr;
    AcApDocument* document = startDocument(std::move(database), std::move(fileName));
    notify([document](AcApDocManagerReactor& reactor) { reactor.documentCreated(document); });
    if (m_active == nullptr)
        makeActive(document);
    else if (m_current == nullptr)
        makeCurrent(document);
    return document;
}

AcApDocument* AcApDocManager::startDocument(std::unique_ptr<AcDbDatabase> database,
                                            std::wstring fileName) {
    m_documents.push_back(std::make_unique<AcApDocument>(std::move(database), std::move(fileName)));
    AcApDocument* document = m_documents.back().get();
    notify([document](AcApDocManagerReactor& reactor) { reactor.documentCreateStarted(document); });
    return document;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* document) {
    if (!isOpen(document)) return Acad::eInvalidInput;
    notify([document](AcApDocManagerReactor& reactor) { reactor.documentToBeDestroyed(document); });
    const bool wasActive = m_active == document;
    const bool wasCurrent = m_current == document;
    if (wasActive) m_active = nullptr;
    if (wasCurrent) makeCurrent(nullptr);
    destroy(document);
    AcApDocument* next = m_documents.empty() ? nullptr : m_documents.front().get();
    if (wasActive)
        makeActive(next);
    else if (wasCurrent)
        makeCurrent(m_active != nullptr ? m_active : next);
    return Acad::eOk;
}

void AcApDocManager::closeAll() {
    makeCurrent(nullptr);
    m_active = nullptr;
    while (!m_documents.empty()) {
        AcApDocument* document = m_documents.front().get();
        notify([document](AcApDocManagerReactor& reactor) {
            reactor.documentToBeDestroyed(document);
        });
        destroy(document);
    }
}

void AcApDocManager::destroy(AcApDocument* document) {
    const auto found =
        std::find_if(m_documents.begin(), m_documents.end(),
                     [document](const auto& kept) { return kept.get() == document; });
    std::unique_ptr<AcApDocument> closing = std::move(*found);
    m_documents.erase(found);
    const std::wstring fileName = closing->fileName();
    closing.reset();
    notify([&fileName](AcApDocManagerReactor& reactor) {
        reactor.documentDestroyed(fileName.c_str());
    });
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* database) const {
    for (const auto& kept : m_documents)
        if (kept->database() == database) return kept.get();
    return nullptr;
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* document, AcAp::DocLockMode mode,
                                                 bool activate) {
    if (!isOpen(document)) return Acad::eInvalidInput;
    if (mode != AcAp::kNone) {
        if (const Acad::ErrorStatus es = lockDocument(document, mode); es != Acad::eOk) return es;
    }
    makeCurrent(document);
    if (activate) makeActive(document);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* document, bool /*bPassScript*/) {
    if (!isOpen(document)) return Acad::eInvalidInput;
    if (!m_activationEnabled) return Acad::eNotApplicable;
    makeActive(document);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode,
                                               const ACHAR* globalCmdName,
                                               const ACHAR* /*localCmdName*/, bool /*prompt*/) {
    if (!isOpen(document) || mode == AcAp::kNone || mode == AcAp::kNotLocked)
        return Acad::eInvalidInput;
    const AcAp::DocLockMode previous = document->myLockMode();
    if (!lockModeWillChange(document, mode, globalCmdName)) return Acad::eLockViolation;
    document->pushLock(mode, CommandName(globalCmdName));
    lockModeChanged(document, previous, globalCmdName);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document) {
    if (!isOpen(document)) return Acad::eInvalidInput;
    if (document->myLockMode() == AcAp::kNotLocked) return Acad::eNotApplicable;
    const AcAp::DocLockMode previous = document->myLockMode();
    // The release is told under the name of the command the lock was taken for, marked "#".
    const std::wstring taken = document->myLockCommand();
    const std::wstring released = taken.empty() ? taken : L"#" + taken;
    if (!lockModeWillChange(document, document->outerLockMode(), released.c_str()))
        return Acad::eLockViolation;
    document->popLock();
    lockModeChanged(document, previous, released.c_str());
    return Acad::eOk;
}

bool AcApDocManager::refusesAnotherDocument() const {
    return platform::ed::sessionVariables().sdi == 1 && !m_documents.empty();
}

bool AcApDocManager::isOpen(const AcApDocument* document) const {
    return document != nullptr &&
           std::any_of(m_documents.begin(), m_documents.end(),
                       [document](const auto& kept) { return kept.get() == document; });
}

void AcApDocManager::makeCurrent(AcApDocument* document) {
    const bool changed = document != m_current;
    m_current = document;
    acdbHostApplicationServices()->setWorkingDatabase(document != nullptr ? document->database()
                                                                          : nullptr);
    if (changed && document != nullptr)
        notify([document](AcApDocManagerReactor& reactor) {
            reactor.documentBecameCurrent(document);
        });
}

void AcApDocManager::makeActive(AcApDocument* document) {
    AcApDocument* leaving = m_active;
    if (document != leaving) {
        if (leaving != nullptr)
            notify([leaving](AcApDocManagerReactor& reactor) {
                reactor.documentToBeDeactivated(leaving);
            });
        if (document != nullptr)
            notify([document](AcApDocManagerReactor& reactor) {
                reactor.documentToBeActivated(document);
            });
    }
    m_active = document;
    makeCurrent(document);
    if (document != leaving && document != nullptr)
        notify([document](AcApDocManagerReactor& reactor) { reactor.documentActivated(document); });
}

bool AcApDocManager::lockModeWillChange(AcApDocument* document, AcAp::DocLockMode newMode,
                                        const ACHAR* globalCmdName) {
    const ACHAR* command = CommandName(globalCmdName);
    const AcAp::DocLockMode current = document->myLockMode();
    for (AcApDocManagerReactor* reactor : m_reactors) reactor->m_vetoed = false;
    notify([&](AcApDocManagerReactor& reactor) {
        reactor.documentLockModeWillChange(document, current, newMode, document->lockMode(),
                                           command);
    });
    const bool vetoed =
        std::any_of(m_reactors.begin(), m_reactors.end(),
                    [](const AcApDocManagerReactor* reactor) { return reactor->m_vetoed; });
    for (AcApDocManagerReactor* reactor : m_reactors) reactor->m_vetoed = false;
    if (vetoed)
        notify([&](AcApDocManagerReactor& reactor) {
            reactor.documentLockModeChangeVetoed(document, command);
        });
    return !vetoed;
}

void AcApDocManager::lockModeChanged(AcApDocument* document, AcAp::DocLockMode previousMode,
                                     const ACHAR* globalCmdName) {
    const ACHAR* command = CommandName(globalCmdName);
    notify([&](AcApDocManagerReactor& reactor) {
        reactor.documentLockModeChanged(document, previousMode, document->myLockMode(),
                                        document->lockMode(), command);
    });
}

AcApDocManager::AcApDocManager() {
    platform::db::SetSavedAsObserver([this](AcDbDatabase& database, const std::wstring& file) {
        AcApDocument* held = document(&database);
        if (held == nullptr) return;
        held->setFileName(file);
        if (!held->heldFile().empty()) held->holdFile(file);
    });
}

AcApDocManager::~AcApDocManager() { platform::db::SetSavedAsObserver({}); }

AcApDocManager* acDocManagerPtr() {
    static AcApDocManager manager;
    return &manager;
}

AcApDocument* curDoc() { return acDocManager->curDocument(); }

void AcApDocManager::pushResourceHandle(HINSTANCE module) {
    m_resourceHandles.push_back(AfxGetResourceHandle());
    AfxSetResourceHandle(module);
}

bool AcApDocManager::popResourceHandle() {
    if (m_resourceHandles.empty()) return false;
    AfxSetResourceHandle(m_resourceHandles.back());
    m_resourceHandles.pop_back();
    return true;
}
