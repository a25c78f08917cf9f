// The drawing sessions of the application object: one per document, made the first time it
// is asked for, and side sessions of drawings read without a document for the command that
// asked. Paths are compared without regard to case, as the file system compares them.

#include <memory>

#include "common/files/FileHelpers.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/SystemVariables.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/DrawingFiles.h"
#include "plinth/database/WorkingDatabaseSwitch.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/module/App.h"
#include "warmline/module/AppImpl.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

CString Lower(CString text) {
    text.MakeLower();
    return text;
}

bool SamePath(const CString& a, const CString& b) { return Lower(a) == Lower(b); }

// The first open document of the file.
AcApDocument* FindDocument(const CString& path) {
    const std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; !documents->done(); documents->step())
        if (SamePath(documents->document()->fileName(), path)) return documents->document();
    return nullptr;
}

// The open document whose database is the working one.
AcApDocument* WorkingDocument() {
    AcDbDatabase* working = WorkingDatabase();
    return working != nullptr ? acDocManager->document(working) : nullptr;
}

constexpr const wchar_t* kCannotOpen = L"Не удалось открыть файл";

}  // namespace

CWLDraft* CAppImpl::DocumentDraft(AcApDocument* document) {
    if (CWLDraft* recorded = RecordedDraft(document)) return recorded;
    // A session reads the working drawing; a document asked for by its file need not be the
    // current one, so its own drawing is working, and locked, while its session loads.
    const cmnAcadDB::WorkingDatabaseSwitch working(document->database());
    const cmnAcadDB::CDocLocker lock(document);
    const cmnAcadDB::CLayerUnlocker layers;
    auto draft = std::make_shared<CWLDraft>(CString(document->fileName()));
    documentDrafts.emplace(document, draft);
    // The session stays recorded whatever its load says; the load reports its own failures.
    draft->Load();
    return draft.get();
}

CWLDraft* CAppImpl::RecordedDraft(AcApDocument* document) const {
    const auto found = documentDrafts.find(document);
    return found != documentDrafts.end() ? found->second.get() : nullptr;
}

CWLDraft* CAppImpl::FindSideDraft(const CString& path) const {
    for (const std::shared_ptr<CWLDraft>& draft : sideDrafts)
        if (SamePath(draft->GetPath(), path)) return draft.get();
    return nullptr;
}

bool CAppImpl::AddSideDraft(AcDbDatabase* database) {
    const cmnAcadDB::WorkingDatabaseSwitch working(database);
    const ACHAR* fileName = nullptr;
    database->getFilename(fileName);
    auto draft = std::make_shared<CWLDraft>(CString(fileName != nullptr ? fileName : L""));
    sideDrafts.push_back(draft);
    draft->MarkAsSideDraft();
    if (draft->Load()) return true;
    std::erase(sideDrafts, draft);
    return false;
}

Acad::ErrorStatus CAppImpl::OpenDocument(const CString& path) {
    // The drawing already current needs no other, in one-drawing mode too.
    AcApDocument* current = acDocManager->curDocument();
    if (current != nullptr && SamePath(current->fileName(), path)) return Acad::eOk;
    resbuf sdi{};
    if (acedGetVar(L"SDI", &sdi) == RTNORM && sdi.resval.rint != 0) return Acad::eNoDocument;
    if (AcApDocument* open = FindDocument(path)) return acDocManager->activateDocument(open, true);
    if (const Acad::ErrorStatus es = acDocManager->appContextOpenDocument(path); es != Acad::eOk)
        return es;
    AcApDocument* opened = acDocManager->curDocument();
    if (opened == nullptr || !opened->isReadOnly()) return Acad::eOk;
    const CString question =
        path +
        L" сейчас уже используется или имеет атрибут \"только чтение\".\nОткрыть файл только для "
        L"чтения?";
    if (MessageBoxW(nullptr, question.GetString(), nullptr, MB_ICONERROR | MB_YESNO) != IDNO)
        return Acad::eOk;
    acDocManager->closeDocument(opened);
    return Acad::eNoDocument;
}

CWLDraft* CApp::GetCurrentDraft() {
    AcDbDatabase* working = WorkingDatabase();
    if (WorkingDocument() == nullptr) {
        if (working == nullptr) return nullptr;
        const ACHAR* fileName = nullptr;
        working->getFilename(fileName);
        return m_impl->FindSideDraft(fileName != nullptr ? fileName : L"");
    }
    // The working drawing only says that a document's session is wanted: it is the current
    // document's.
    AcApDocument* current = acDocManager->curDocument();
    return current != nullptr ? m_impl->DocumentDraft(current) : nullptr;
}

CWLDraft* CApp::FindCurrentDraft() {
    AcApDocument* document = WorkingDocument();
    return document != nullptr ? m_impl->RecordedDraft(document) : nullptr;
}

CWLDraft* CApp::FindDraft(const CString& path) {
    if (AcApDocument* document = FindDocument(path)) return m_impl->DocumentDraft(document);
    return m_impl->FindSideDraft(path);
}

bool CApp::OpenDraft(const CString& path, bool report) {
    AcApDocument* document = FindDocument(path);
    CWLDraft* draft =
        document != nullptr ? m_impl->DocumentDraft(document) : m_impl->FindSideDraft(path);
    if (draft != nullptr) {
        if (m_impl->OpenDocument(path) == Acad::eOk) return true;
        if (report) AddError(kCannotOpen, CString(L"Не удалось открыть файл: ") + path, 0);
        return false;
    }
    Acad::ErrorStatus es = Acad::eOk;
    if (cmnAcadDB::getFilePath(WorkingDatabase()) == path ||
        (es = m_impl->OpenDocument(path)) == Acad::eOk) {
        // The activation of the opened document records its session.
        if (AcApDocument* opened = FindDocument(path);
            opened != nullptr && m_impl->RecordedDraft(opened) != nullptr)
            return true;
        if (report) AddError(L"Не удалось корректно загрузить файл", path, 0);
        return false;
    }
    if (!report) return false;
    if (cmnCommonFuncs::IsFileExist(path))
        AddError(kCannotOpen, acadErrorStatusText(es), 0);
    else
        AddError(L"Файл не найден", CString(L"Файл не найден: ") + path, 0);
    return false;
}

bool CApp::LoadSideDraft(const CString& path) {
    if (FindDraft(path) != nullptr) return true;
    auto database = std::make_unique<AcDbDatabase>(false, true);
    if (database->readDwgFile(path, AcDbDatabase::kForReadAndReadShare, true, nullptr) !=
        Acad::eOk) {
        database.reset();
        AddError(kCannotOpen, path, 0);
        return false;
    }
    database->disableUndoRecording(true);
    const bool added = m_impl->AddSideDraft(database.get());
    // The session keeps what it read; the drawing goes.
    database.reset();
    if (!added) AddError(L"Не удалось загрузить файл", path, 0);
    return added;
}

void CApp::ReleaseSideDrafts() {
    for (const std::shared_ptr<CWLDraft>& draft : m_impl->sideDrafts)
        m_impl->ForgetModelsOf(draft.get());
    m_impl->sideDrafts.clear();
}

void CApp::DisableDocumentActivation() { acDocManager->disableDocumentActivation(); }

void CApp::EnableDocumentActivation() { acDocManager->enableDocumentActivation(); }

}  // namespace wl
