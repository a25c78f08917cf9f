/*
 * Opens a drawing file as a new document and lists the open ones. A document is listed first, then
 * read, then announced, held and activated; a failed read takes it out again.
 */
#include "platform/base/files/FileAttributes.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/documents/DocManagerReactor.h"

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
    std::vector<AcApDocument*> documents;
    // A snapshot: documents opened later are not in it, and one closed meanwhile leaves a dangling
    // pointer.
    for (const auto& kept : m_documents) documents.push_back(kept.get());
    return new AcApDocumentIterator(std::move(documents));
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const ACHAR* fileName) {
    if (fileName == nullptr || *fileName == L'\0') return Acad::eInvalidInput;
    if (refusesAnotherDocument()) return Acad::eNotApplicable;
    AcApDocument* document = startDocument(std::make_unique<AcDbDatabase>(false), fileName);
    // The drawing is read in before anyone could lock it.
    document->pushLock(AcAp::kWrite);
    const Acad::ErrorStatus es = document->database()->readDwgFile(fileName);
    // Popped before the status is looked at, so neither outcome leaves the lock behind.
    document->popLock();
    if (es != Acad::eOk) {
        notify([document](AcApDocManagerReactor& reactor) {
            reactor.documentCreateCanceled(document);
        });
        // Deletes the document, so the reactors must hear of it first; it has to be the last one
        // listed.
        m_documents.pop_back();
        return es;
    }
    const DWORD attributes = GetFileAttributesW(fileName);
    document->setReadOnly(attributes != INVALID_FILE_ATTRIBUTES &&
                          (attributes & FILE_ATTRIBUTE_READONLY) != 0);
    notify([document](AcApDocManagerReactor& reactor) { reactor.documentCreated(document); });
    document->holdFile(fileName);
    // While activation is barred this returns eNotApplicable, yet the document stays open.
    return activateDocument(document);
}
