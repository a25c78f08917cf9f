#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
    std::vector<AcApDocument*> documents;
    for (const auto& kept : m_documents) documents.push_back(kept.get());
    return new AcApDocumentIterator(std::move(documents));
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const ACHAR* fileName) {
    if (fileName == nullptr || *fileName == L'\0') return Acad::eInvalidInput;
    auto database = std::make_unique<AcDbDatabase>(false);
    if (const Acad::ErrorStatus es = database->readDwgFile(fileName); es != Acad::eOk) return es;
    AcApDocument* document = addDocument(std::move(database), fileName);
    document->holdFile(fileName);
    return activateDocument(document);
}
