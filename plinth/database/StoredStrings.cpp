#include <optional>

#include "platform/db/data/ResBuf.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Xrecord.h"
#include "plinth/database/ExtensionTexts.h"
#include "plinth/database/NamedObjectDictionary.h"
#include "plinth/database/NodAccess.h"
#include "plinth/database/UndoDisabler.h"

namespace cmnAcadDB {

namespace {

constexpr int kPieceLength = 1000;
constexpr int kTextGroup = 1;

// length / 1000 + 1 pieces, so a text whose length is a multiple of 1000 ends with an empty
// piece; one chain element of group 1 per piece.
ResBufChain buildPieceChain(const CString& text) {
    ResBufChain head;
    resbuf* tail = nullptr;
    const int count = text.GetLength() / kPieceLength + 1;
    for (int i = 0; i < count; ++i) {
        const CString piece = text.Mid(i * kPieceLength, kPieceLength);
        resbuf* element = acutBuildList(kTextGroup, piece.GetString(), 0);
        if (tail != nullptr)
            tail->rbnext = element;
        else
            head.reset(element);
        tail = element;
    }
    return head;
}

// The pieces joined, or nothing when the chain holds an element that is no text piece.
std::optional<CString> joinPieces(const resbuf* chain) {
    CString text;
    for (; chain != nullptr; chain = chain->rbnext) {
        if (chain->restype != kTextGroup) return std::nullopt;
        text += chain->resval.rstring;
    }
    return text;
}

using Dictionary = AcDbObjectPointer<AcDbDictionary>;

}  // namespace

Acad::ErrorStatus getStringFromNOD(const CString& key, const CString& entryKey, CString& text,
                                   AcDbDatabase* database) {
    text.Empty();
    database = nod::databaseOr(database);
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectId id;
    {
        Dictionary named(database->namedObjectsDictionaryId(), AcDb::kForRead);
        if (named.openStatus() != Acad::eOk) return named.openStatus();
        if (const Acad::ErrorStatus es = named->getAt(key, id); es != Acad::eOk) return es;
    }
    return getStringFromDic(id, entryKey, text);
}

Acad::ErrorStatus storeStringInNOD(const CString& key, const CString& entryKey, const CString& text,
                                   AcDbDatabase* database) {
    database = nod::databaseOr(database);
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectId id;
    {
        Dictionary named(database->namedObjectsDictionaryId(), AcDb::kForRead);
        if (named.openStatus() != Acad::eOk) return named.openStatus();
        const CUndoDisabler noUndo;
        if (const Acad::ErrorStatus es = nod::findOrAddSubDictionary(*named, key, id);
            es != Acad::eOk)
            return es;
    }
    return storeStringInDic(id, entryKey, text);
}

Acad::ErrorStatus getStringFromDic(const AcDbObjectId& dictionaryId, const CString& entryKey,
                                   CString& text) {
    AcDbObjectId id;
    {
        Dictionary dictionary(dictionaryId, AcDb::kForRead);
        if (dictionary.openStatus() != Acad::eOk) return dictionary.openStatus();
        if (const Acad::ErrorStatus es = dictionary->getAt(entryKey, id); es != Acad::eOk)
            return es;
    }
    AcDbObjectPointer<AcDbXrecord> record(id, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk) return record.openStatus();
    resbuf* received = nullptr;
    if (const Acad::ErrorStatus es = record->rbChain(&received, nullptr); es != Acad::eOk)
        return es;
    const ResBufChain chain(received);
    const std::optional<CString> stored = joinPieces(chain.get());
    if (!stored) return Acad::eInvalidResBuf;
    text += *stored;
    return Acad::eOk;
}

namespace {

// Recorded for undo as the caller's undo setting has it.
Acad::ErrorStatus writeStringEntry(const AcDbObjectId& dictionaryId, const CString& entryKey,
                                   const CString& text) {
    AcDbObjectId id;
    {
        Dictionary dictionary(dictionaryId, AcDb::kForWrite);
        if (dictionary.openStatus() != Acad::eOk) return dictionary.openStatus();
        if (dictionary->getAt(entryKey, id) != Acad::eOk) {
            AcDbObjectPointer<AcDbXrecord> added;
            added.create();
            if (const Acad::ErrorStatus es = dictionary->setAt(entryKey, added.object(), id);
                es != Acad::eOk)
                return es;
        }
    }
    AcDbObjectPointer<AcDbXrecord> record(id, AcDb::kForWrite);
    if (record.openStatus() != Acad::eOk) return record.openStatus();
    const ResBufChain chain = buildPieceChain(text);
    return record->setFromRbChain(*chain, nullptr);
}

}  // namespace

Acad::ErrorStatus storeStringInDic(const AcDbObjectId& dictionaryId, const CString& entryKey,
                                   const CString& text) {
    const CUndoDisabler noUndo;
    return writeStringEntry(dictionaryId, entryKey, text);
}

Acad::ErrorStatus storeStringInExtensionDictionary(AcDbObject& object, const CString& entryKey,
                                                   const CString& text) {
    if (object.extensionDictionary().isNull() || object.extensionDictionary().isErased()) {
        if (const Acad::ErrorStatus es = object.createExtensionDictionary(); es != Acad::eOk)
            return es;
    }
    return writeStringEntry(object.extensionDictionary(), entryKey, text);
}

Acad::ErrorStatus getStringFromExtensionDictionary(const AcDbObject& object,
                                                   const CString& entryKey, CString& text) {
    text.Empty();
    if (object.extensionDictionary().isNull()) return Acad::eKeyNotFound;
    return getStringFromDic(object.extensionDictionary(), entryKey, text);
}

Acad::ErrorStatus eraseStringFromExtensionDictionary(const AcDbObject& object,
                                                     const CString& entryKey) {
    const AcDbObjectId dictionaryId = object.extensionDictionary();
    if (dictionaryId.isNull() || dictionaryId.isErased()) return Acad::eOk;
    Dictionary dictionary(dictionaryId, AcDb::kForRead);
    if (dictionary.openStatus() != Acad::eOk) return dictionary.openStatus();
    if (!dictionary->has(entryKey)) return Acad::eOk;
    if (const Acad::ErrorStatus es = dictionary->upgradeOpen(); es != Acad::eOk) return es;
    return nod::removeAndErase(*dictionary, entryKey);
}

}  // namespace cmnAcadDB
