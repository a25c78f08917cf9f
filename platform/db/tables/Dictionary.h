#pragma once
// Dictionaries: objects owned under keys that are found without regard to letter case.
// Entries whose objects are erased are not found; `getAt` tells an entry read from a file whose
// object is not there by eUnknownHandle, with its id.

#include <string>
#include <utility>
#include <vector>

#include "platform/db/tables/imp/ObjectFields.h"

class AcDbDictionaryIterator;

namespace platform::db {
class ContainerAccess;
}

class AcDbDictionary : public platform::db::FieldedObject<AcDbDictionary> {
    ACRX_DECLARE_MEMBERS(AcDbDictionary);

public:
    AcDbDictionary() = default;

    Acad::ErrorStatus getAt(const ACHAR* key, AcDbObject*& object, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& id) const;
    Acad::ErrorStatus nameAt(AcDbObjectId id, ACHAR*& key) const;
    Acad::ErrorStatus nameAt(AcDbObjectId id, AcString& key) const;
    bool has(const ACHAR* key) const;
    bool has(AcDbObjectId id) const;
    Adesk::UInt32 numEntries() const;

    // The dictionary must be open for write. A new object is added to the dictionary's
    // database, an object already in it must not be owned by another container; the key
    // "*" makes a new anonymous key. An object already under the key is erased. The
    // object stays open as it was.
    Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* object, AcDbObjectId& id);
    // Takes the entry out; its object stays, without an owner.
    Acad::ErrorStatus remove(const ACHAR* key);
    Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& id);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus setName(const ACHAR* oldKey, const ACHAR* newKey);

    AcDbDictionaryIterator* newIterator() const;

    // Whether erasing the dictionary erases the objects of its entries.
    bool isTreatElementsAsHard() const { return m_hardOwner; }
    void setTreatElementsAsHard(bool hard);
    AcDb::DuplicateRecordCloning mergeStyle() const { return m_mergeStyle; }
    void setMergeStyle(AcDb::DuplicateRecordCloning style);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    static const platform::db::DxfObjectKind<AcDbDictionary>& dxfKind();

    struct Entry {
        std::wstring key;
        AcDbObjectId id;
    };
    // The entries whose objects are there and not erased, in the order they were added.
    std::vector<Entry> liveEntries() const;

protected:
    void ownedObjects(std::vector<AcDbObjectId>& owned) const override;

private:
    friend class platform::db::ContainerAccess;
    std::vector<Entry>::const_iterator find(const std::wstring& key) const;

    std::vector<Entry> m_entries;
    bool m_hardOwner = false;
    AcDb::DuplicateRecordCloning m_mergeStyle = AcDb::kDrcIgnore;
    int m_anonymousCount = 0;
};

class AcDbDictionaryIterator {
public:
    explicit AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries)
        : m_entries(std::move(entries)) {}
    virtual ~AcDbDictionaryIterator() = default;

    const ACHAR* name() const;
    AcDbObjectId objectId() const;
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode) const;
    bool done() const { return m_index >= m_entries.size(); }
    bool next();
    bool setPosition(AcDbObjectId id);

private:
    std::vector<AcDbDictionary::Entry> m_entries;
    size_t m_index = 0;
};
