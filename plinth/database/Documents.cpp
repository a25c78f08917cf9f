/*
 * Opens a drawing by path or activates it when it is already open. OpenDocument tries the current
 * document, then the other open ones, and turns to the disk last. FindDocument shares the same
 * search but opens nothing.
 */
#include "plinth/database/Documents.h"

#include <memory>

#include "common/files/FileHelpers.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/SystemVariables.h"

namespace cmnAcadDB {
namespace {

bool SamePath(const AcApDocument* document, const CString& path) {
    return path.CompareNoCase(document->fileName()) == 0;
}

AcApDocument* OpenDocumentOf(const CString& path) {
    // The caller owns the new iterator, and unique_ptr deletes it on the early return too. Callers
    // check the document manager for null first.
    const std::unique_ptr<AcApDocumentIterator> documents(
        acDocManagerPtr()->newAcApDocumentIterator());
    for (; !documents->done(); documents->step())
        if (SamePath(documents->document(), path)) return documents->document();
    return nullptr;
}

}  // namespace

Acad::ErrorStatus OpenDocument(const CString& path) {
    if (!cmnCommonFuncs::IsFileExist(path)) return Acad::eFileSystemErr;
    AcApDocManager* manager = acDocManagerPtr();
    if (manager == nullptr) return Acad::eFileNotFound;
    if (const AcApDocument* current = manager->curDocument();
        current != nullptr && SamePath(current, path))
        return Acad::eOk;
    if (AcApDocument* open = OpenDocumentOf(path); open != nullptr)
        return manager->activateDocument(open, true);
    // Placed after the search of open drawings, so the user is not asked about a file that only
    // needs activating.
    if (!cmnCommonFuncs::IsWritableFile(path) && !UserAcceptsReadOnly(path))
        return Acad::eUserBreak;
    if (const Acad::ErrorStatus es = manager->appContextOpenDocument(path); es != Acad::eOk)
        return es;
    return manager->curDocument() != nullptr ? Acad::eOk : Acad::eFileNotFound;
}

bool UserAcceptsReadOnly(const CString& path) {
    const CString question = path +
                             L" сейчас уже используется или имеет атрибут \"только чтение\"."
                             L"\nОткрыть файл только для чтения?";
    return AfxMessageBox(question, MB_ICONERROR | MB_YESNO) == IDYES;
}

bool IsCommandActive() {
    resbuf value{};
    // CMDACTIVE is a set of bits, so any nonzero value counts; a failed read counts as no command.
    return acedGetVar(L"CMDACTIVE", &value) == RTNORM && value.resval.rint != 0;
}

bool FindDocument(const CString& path, AcApDocument*& document) {
    // Cleared first, so a false result leaves null and not an old pointer.
    document = nullptr;
    if (acDocManagerPtr() == nullptr) return false;
    document = OpenDocumentOf(path);
    return document != nullptr;
}

}  // namespace cmnAcadDB
