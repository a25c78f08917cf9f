#pragma once
// Symbol tables: named records (layers, line types, styles, blocks, ...) found by name
// without regard to letter case, as the CAD program finds them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/filing/DxfPair.h"
#include "platform/db/objects/Object.h"
#include "platform/db/objects/Open.h"
#include "platform/db/tables/imp/IdWalk.h"
#include "platform/db/tables/imp/RecordNameIndex.h"
#include "platform/db/tables/imp/StandingIds.h"

class AcDbSymbolTable;
class AcDbSymbolTableIterator;

namespace platform::db {
class ContainerAccess;
}

class AcDbSymbolTableRecord : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);

public:
    // A copy of the name that the caller releases with acutDelString.
    Acad::ErrorStatus getName(ACHAR*& name) const;
    // The record's own text, valid while the record is open and unchanged.
    Acad::ErrorStatus getName(const ACHAR*& name) const;
    Acad::ErrorStatus getName(AcString& name) const;
    // Refused: an empty name, one with a character names may not hold (< > / \ " : ; ? *
    // | , = `, except a leading * of the platform's own names), one longer than 255
    // characters, and a name another record of the same table has.
    Acad::ErrorStatus setName(const ACHAR* name);
    bool isDependent() const { return (m_xrefFlags & kDependent) != 0; }
    bool isResolved() const { return (m_xrefFlags & kResolved) != 0; }
    bool isRenamable() const { return !isDependent(); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    const std::wstring& name() const { return m_name; }
    // The groups of the record's DXF data that the layer does not interpret, in file order,
    // each after the pair that names its place, so that it is written back where it stood.
    const platform::db::DxfPairs& keptGroups() const { return m_kept; }

protected:
    AcDbSymbolTableRecord() = default;

    // The subclass marker, the name and the flags of group 70 with the record's own bits.
    void writeNameAndFlags(AcDbDxfFiler* filer, const ACHAR* subclass, Adesk::Int16 ownFlags) const;
    // The subclass marker and the name alone.
    void writeName(AcDbDxfFiler* filer, const ACHAR* subclass) const;
    // Takes the name (2) and the flags (70) of a record's DXF data; the bits that are not
    // the platform's reference bits come back in `ownFlags`. False for any other group.
    bool readNameOrFlags(const resbuf& item, Adesk::Int16& ownFlags);
    // Keeps the group just read, which the record does not interpret. A flat record of the
    // oldest versions shows its object's own groups (handle, owner) to every class; those
    // are not kept unless the record's own use of their codes asks for it.
    void keepGroup(AcDbDxfFiler* filer, bool evenAnObjectGroup = false);
    // Keeps the flags group just read, the record's flags read before it: where it stood when
    // that is after the flags as they are written (after the flags or a field of the kind's,
    // `isField`, in its subclass `subclass`); otherwise the next read would take it for the
    // flags, and it goes right after them.
    void keepRepeatedFlags(AcDbDxfFiler* filer, const ACHAR* subclass, bool inKindsSubclass,
                           bool (*isField)(int code));

    // The bits of group 70 beyond the reference bits, for a kind that gives them no meaning.
    Adesk::Int16 m_ownFlags = 0;

private:
    friend class platform::db::ContainerAccess;
    static constexpr Adesk::Int16 kDependent = 16;
    static constexpr Adesk::Int16 kResolved = 32;
    static constexpr Adesk::Int16 kReferenceBits = 16 | 32 | 64;

    // Every change of the name goes here, so that the tables' name indexes hear of it.
    void takeName(std::wstring name);

    std::wstring m_name;
    Adesk::Int16 m_xrefFlags = 0;
    platform::db::DxfPairs m_kept;
};

class AcDbSymbolTable : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable);

public:
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id,
                            bool getErasedRecord = false) const;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const;
    bool has(const ACHAR* name) const;
    bool has(AcDbObjectId id) const;
    // The table must be open for write; the record must be new, of the table's kind and
    // named, and its name must not be taken. The record stays open for write.
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // The class of the table's records and the table's name in a DXF file ("LAYER").
    virtual AcRxClass* recordClass() const = 0;
    virtual const ACHAR* dxfTableName() const = 0;
    const std::vector<AcDbObjectId>& recordIds() const { return m_records; }
    // The records not erased, in order, at a cost of what changed since the last call rather
    // than of the erased ones undo keeps. Valid until the drawing changes.
    const std::vector<AcDbObjectId>& standingRecordIds() const;
    // Whether several records may carry one name (the viewports of one configuration do).
    virtual bool namesMayRepeat() const { return false; }
    // The id of the record of that name other than `except`, or null.
    AcDbObjectId findRecord(std::wstring_view name, const AcDbObjectId& except,
                            bool includeErased) const;

protected:
    AcDbSymbolTable() = default;
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    platform::db::RecordNameIndex& nameIndex() const { return m_names; }

private:
    friend class platform::db::ContainerAccess;

    std::vector<AcDbObjectId> m_records;
    mutable platform::db::RecordNameIndex m_names;
    mutable platform::db::StandingIds m_standing;
};

class AcDbSymbolTableIterator {
public:
    AcDbSymbolTableIterator(const AcDbSymbolTable& table, bool atBeginning, bool skipDeleted);
    virtual ~AcDbSymbolTableIterator() = default;

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                bool openErasedRecord = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);

private:
    platform::db::IdWalk m_walk;
};

namespace platform::db {

// The typed face of a table: records and iterators of its own record class.
template <class Record>
class SymbolTableIteratorOf : public AcDbSymbolTableIterator {
public:
    using AcDbSymbolTableIterator::AcDbSymbolTableIterator;
    using AcDbSymbolTableIterator::getRecord;
    Acad::ErrorStatus getRecord(Record*& record, AcDb::OpenMode mode,
                                bool openErasedRecord = false) const {
        AcDbObjectId id;
        if (const Acad::ErrorStatus es = getRecordId(id); es != Acad::eOk) return es;
        return acdbOpenObject(record, id, mode, openErasedRecord);
    }
};

template <class Record>
class SymbolTableOf : public AcDbSymbolTable {
public:
    using Iterator = SymbolTableIteratorOf<Record>;
    using AcDbSymbolTable::add;
    using AcDbSymbolTable::getAt;
    using AcDbSymbolTable::newIterator;

    Acad::ErrorStatus getAt(const ACHAR* name, Record*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const {
        AcDbObjectId id;
        if (const Acad::ErrorStatus es = getAt(name, id, openErasedRecord); es != Acad::eOk)
            return es;
        return acdbOpenObject(record, id, mode, openErasedRecord);
    }
    Acad::ErrorStatus add(Record* record) { return AcDbSymbolTable::add(record); }
    Acad::ErrorStatus add(AcDbObjectId& id, Record* record) {
        return AcDbSymbolTable::add(id, record);
    }
    Acad::ErrorStatus newIterator(Iterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const {
        iterator = new Iterator(*this, atBeginning, skipDeleted);
        return Acad::eOk;
    }
    AcRxClass* recordClass() const override { return Record::desc(); }
};

// Case-insensitive comparison of record names and dictionary keys.
bool SameName(std::wstring_view a, std::wstring_view b);

}  // namespace platform::db
