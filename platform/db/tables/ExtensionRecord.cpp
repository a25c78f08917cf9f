/*
 * Reads, writes and removes an xrecord held under a key in an object's extension dictionary. Each
 * operation opens the dictionary first, finds the record's id by the key and then opens the
 * record; the AcDbObjectPointer locals close both on every way out. Both readers share WithRecord,
 * one copying the groups and the other pointing at them, while the writer changes an existing
 * record or adds a new one.
 */
#include "platform/db/tables/ExtensionRecord.h"

#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/Xrecord.h"

namespace platform::db {

namespace {

// With no dictionary or no such key there is nothing to take away, which counts as success. The
// entry is removed before the record is erased, since remove supplies the id needed to open it.
// The dictionary itself stays, even when it has become empty.
Acad::ErrorStatus RemoveRecord(const AcDbObject& object, const ACHAR* key) {
    if (object.extensionDictionary().isNull()) return Acad::eOk;
    AcDbObjectPointer<AcDbDictionary> dictionary(object.extensionDictionary(), AcDb::kForWrite);
    if (dictionary.openStatus() != Acad::eOk) return dictionary.openStatus();
    AcDbObjectId id;
    if (dictionary->remove(key, id) != Acad::eOk) return Acad::eOk;
    AcDbObjectPointer<AcDbXrecord> record(id, AcDb::kForWrite);
    return record.openStatus() == Acad::eOk ? record->erase() : record.openStatus();
}

// Runs `use` on the object's xrecord under the key, open for read; its answer, or why the
// record could not be opened.
template <class Use>
Acad::ErrorStatus WithRecord(const AcDbObject& object, const ACHAR* key, Use use) {
    if (object.extensionDictionary().isNull()) return Acad::eKeyNotFound;
    AcDbObjectPointer<AcDbDictionary> dictionary(object.extensionDictionary(), AcDb::kForRead);
    if (dictionary.openStatus() != Acad::eOk) return dictionary.openStatus();
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = dictionary->getAt(key, id); es != Acad::eOk) return es;
    AcDbObjectPointer<AcDbXrecord> record(id, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk) return record.openStatus();
    return use(*record);
}

}  // namespace

Acad::ErrorStatus ReadExtensionRecord(const AcDbObject& object, const ACHAR* key,
                                      std::vector<GroupValue>& groups) {
    return WithRecord(object, key, [&](const AcDbXrecord& record) {
        resbuf* received = nullptr;
        if (const Acad::ErrorStatus es = record.rbChain(&received); es != Acad::eOk) return es;
        // Takes over the chain from rbChain, so it is freed on return. The caller's groups are
        // cleared only after this point, so they keep their old contents when the record cannot be
        // read.
        const ResBufChain chain(received);
        groups.clear();
        for (const resbuf* node = chain.get(); node != nullptr; node = node->rbnext) {
            GroupValue group;
            // Nodes that FromResBuf does not convert are skipped, so there can be fewer groups
            // than nodes.
            if (FromResBuf(*node, group)) groups.push_back(std::move(group));
        }
        return Acad::eOk;
    });
}

const std::vector<GroupValue>* ExtensionRecordGroups(const AcDbObject& object, const ACHAR* key) {
    const std::vector<GroupValue>* groups = nullptr;
    // The status is dropped because a pointer still null already tells the caller that the record
    // was not reached.
    WithRecord(object, key, [&](const AcDbXrecord& record) {
        groups = &XrecordGroups(record);
        return Acad::eOk;
    });
    return groups;
}

Acad::ErrorStatus WriteExtensionRecord(AcDbObject& object, const ACHAR* key,
                                       const std::vector<GroupValue>& groups) {
    if (!object.isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (groups.empty()) return RemoveRecord(object, key);
    if (object.extensionDictionary().isNull()) {
        if (const Acad::ErrorStatus es = object.createExtensionDictionary(); es != Acad::eOk)
            return es;
    }
    // Converted before the dictionary is opened, so data that cannot form a chain leaves an
    // existing record as it was.
    const ResBufChain chain = ToResBufChain(groups);
    if (chain == nullptr) return Acad::eInvalidResBuf;
    AcDbObjectPointer<AcDbDictionary> dictionary(object.extensionDictionary(), AcDb::kForWrite);
    Acad::ErrorStatus es = dictionary.openStatus();
    AcDbObjectId id;
    // An existing record is refilled in place and keeps its id, so references to it still hold.
    if (es == Acad::eOk && dictionary->getAt(key, id) == Acad::eOk) {
        AcDbObjectPointer<AcDbXrecord> record(id, AcDb::kForWrite);
        es = record.openStatus();
        if (es == Acad::eOk) es = record->setFromRbChain(*chain);
    } else if (es == Acad::eOk) {
        // The new record belongs to this function until setAt succeeds. It is filled first, so a
        // failed fill adds no entry; on any failure it is deleted, and after success it is only
        // closed, as the database then owns it.
        auto* record = new AcDbXrecord;
        es = record->setFromRbChain(*chain);
        if (es == Acad::eOk) es = dictionary->setAt(key, record, id);
        if (es == Acad::eOk)
            record->close();
        else
            delete record;
    }
    return es;
}

}  // namespace platform::db
