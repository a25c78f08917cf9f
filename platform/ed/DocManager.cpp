#include "platform/ed/DocManager.h"

#include <algorithm>

#include "platform/base/modules/Resources.h"
#include "platform/db/database/SavedAsNotice.h"

AcApDocument* AcApDocManager::addDocument(std::unique_ptr<AcDbDatabase> database,
                                          std::wstring fileName) {
    m_documents.push_back(std::make_unique<AcApDocument>(std::move(database), std::move(fileName)));
    AcApDocument* document = m_documents.back().get();
    if (m_active == nullptr) m_active = document;
    if (m_current == nullptr) makeCurrent(document);
    return document;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* document) {
    const auto found =
        std::find_if(m_documents.begin(), m_documents.end(),
                     [document](const auto& kept) { return kept.get() == document; });
    if (found == m_documents.end()) return Acad::eInvalidInput;
    std::unique_ptr<AcApDocument> closing = std::move(*found);
    m_documents.erase(found);
    AcApDocument* next = m_documents.empty() ? nullptr : m_documents.front().get();
    if (m_active == document) m_active = next;
    if (m_current == document) makeCurrent(m_active != nullptr ? m_active : next);
    return Acad::eOk;
}

void AcApDocManager::closeAll() {
    makeCurrent(nullptr);
    m_active = nullptr;
    m_documents.clear();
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
    if (activate) m_active = document;
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* document, bool /*bPassScript*/) {
    if (!isOpen(document)) return Acad::eInvalidInput;
    m_active = document;
    makeCurrent(document);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode,
                                               const ACHAR* /*globalCmdName*/,
                                               const ACHAR* /*localCmdName*/, bool /*prompt*/) {
    if (!isOpen(document) || mode == AcAp::kNone || mode == AcAp::kNotLocked)
        return Acad::eInvalidInput;
    document->pushLock(mode);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document) {
    if (!isOpen(document)) return Acad::eInvalidInput;
    return document->popLock() ? Acad::eOk : Acad::eNotApplicable;
}

bool AcApDocManager::isOpen(const AcApDocument* document) const {
    return document != nullptr &&
           std::any_of(m_documents.begin(), m_documents.end(),
                       [document](const auto& kept) { return kept.get() == document; });
}

void AcApDocManager::makeCurrent(AcApDocument* document) {
    m_current = document;
    acdbHostApplicationServices()->setWorkingDatabase(document != nullptr ? document->database()
                                                                          : nullptr);
}

AcApDocManager::AcApDocManager() {
    platform::db::SetSavedAsObserver([this](AcDbDatabase& database, const std::wstring& file) {
        if (AcApDocument* held = document(&database); held != nullptr && !held->heldFile().empty())
            held->holdFile(file);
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
