#pragma once
// Blocks: model space, the paper spaces and the block definitions, each the ordered list
// of entities it owns.

#include <string>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/db/tables/SymbolTable.h"
#include "platform/db/tables/imp/IdWalk.h"
#include "platform/db/tables/imp/RecordFields.h"
#include "platform/db/tables/imp/StandingIds.h"
#include "platform/ge/Array.h"

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"

class AcDbBlockTableRecordIterator;

class AcDbBlockTableRecord : public platform::db::FieldedRecord<AcDbBlockTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);

public:
    AcDbBlockTableRecord() = default;

    // The record must be in a database and open for write, the entity new; the entity
    // takes the database's defaults when it has none and stays open for write. Refused:
    // an entity of another database's layer or line type (eWrongDatabase).
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    const std::vector<AcDbObjectId>& entityIds() const { return m_entities; }
    // The entities not erased, in order, at a cost of what changed since the last call
    // rather than of the erased ones undo keeps. Valid until the drawing changes.
    const std::vector<AcDbObjectId>& standingEntityIds() const;
    // The references of this block in its database in id order; with `directOnly` false
    // also those of the blocks that nest it. Erased references are left out. Each answer
    // costs what it finds, not the size of the drawing.
    Acad::ErrorStatus getBlockReferenceIds(AcDbObjectIdArray& ids, bool directOnly = true,
                                           bool forceValidity = false) const;

    AcGePoint3d origin() const { return m_origin; }
    // The preview image: a packed device-independent bitmap (header, colour table, bits),
    // kept as given. Setting needs the record open for write; empty data removes it.
    bool hasPreviewIcon() const { return !m_preview.empty(); }
    Acad::ErrorStatus getPreviewIcon(AcArray<Adesk::UInt8>& icon) const;
    Acad::ErrorStatus setPreviewIcon(const AcArray<Adesk::UInt8>& icon);
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
    Acad::ErrorStatus comments(const ACHAR*& text) const;
    Acad::ErrorStatus setComments(const ACHAR* text);
    Acad::ErrorStatus pathName(const ACHAR*& path) const;
    Acad::ErrorStatus setPathName(const ACHAR* path);
    bool isAnonymous() const { return (m_blockFlags & kAnonymous) != 0; }
    // Whether the block holds an attribute definition now, however it came by it.
    bool hasAttributeDefinitions() const;
    bool isFromExternalReference() const { return (m_blockFlags & kExternal) != 0; }
    // An external reference kept in the drawing whose file is not read until it is loaded
    // again. The state travels in a bit of the BLOCK's flags the format leaves free, so a
    // saved drawing reads back with the reference still unloaded.
    bool isUnloaded() const { return isFromExternalReference() && (m_blockFlags & kUnloaded) != 0; }
    Acad::ErrorStatus setIsUnloaded(bool unloaded);
    bool isLayout() const { return !m_layout.isNull(); }
    AcDbObjectId getLayoutId() const { return m_layout; }
    Acad::ErrorStatus setLayoutId(AcDbObjectId layoutId);
    bool explodable() const { return m_explodable; }
    Acad::ErrorStatus setExplodable(bool explodable);
    Adesk::Int16 blockInsertUnits() const { return m_units; }
    Acad::ErrorStatus setBlockInsertUnits(Adesk::Int16 units);
    bool blockScalingUniform() const { return m_uniformScaling; }
    Acad::ErrorStatus setBlockScaling(bool uniform);

    // The handles of the BLOCK and ENDBLK groups that frame the block in a DXF file.
    AcDbHandle beginHandle() const { return m_beginHandle; }
    AcDbHandle endHandle() const { return m_endHandle; }
    void setFrameHandles(AcDbHandle begin, AcDbHandle end);
    Adesk::Int16 blockFlags() const { return m_blockFlags; }
    void setBlockFlags(Adesk::Int16 flags) { m_blockFlags = flags; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The record's DXF groups.
    static const platform::db::DxfRecordKind<AcDbBlockTableRecord>& dxfKind();
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // Model and paper space stay.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    void ownedObjects(std::vector<AcDbObjectId>& owned) const override;

private:
    friend class platform::db::ContainerAccess;

    static constexpr Adesk::Int16 kAnonymous = 1;
    static constexpr Adesk::Int16 kHasAttributes = 2;
    static constexpr Adesk::Int16 kExternal = 4;
    static constexpr Adesk::Int16 kUnloaded = 128;

    std::vector<AcDbObjectId> m_entities;
    mutable platform::db::StandingIds m_standing;
    AcGePoint3d m_origin;
    std::wstring m_comments;
    std::wstring m_pathName;
    Adesk::Int16 m_blockFlags = 0;
    AcDbObjectId m_layout;
    bool m_explodable = true;
    bool m_uniformScaling = false;
    Adesk::Int16 m_units = 0;
    AcDbHandle m_beginHandle;
    AcDbHandle m_endHandle;
    std::vector<Adesk::UInt8> m_preview;
};

class AcDbBlockTableRecordIterator {
public:
    AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record, bool atBeginning,
                                 bool skipDeleted);

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                bool openErasedEntity = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);
    AcDbBlockTableRecord* blockTableRecord() const { return m_record; }

private:
    AcDbBlockTableRecord* m_record;
    platform::db::IdWalk m_walk;
};

class AcDbBlockTable : public platform::db::SymbolTableOf<AcDbBlockTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbBlockTable);

public:
    const ACHAR* dxfTableName() const override { return L"BLOCK_RECORD"; }

    // A record named "*U" (or another star and one letter) is anonymous: it gets the next
    // free name of that letter, "*U1", "*U2", ...
    Acad::ErrorStatus add(AcDbBlockTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbBlockTableRecord* record);
    // The first anonymous name of that letter that no record has, erased ones included.
    std::wstring nextAnonymousName(wchar_t letter) const;

private:
    Acad::ErrorStatus nameAnonymous(AcDbBlockTableRecord& record) const;
};

using AcDbBlockTableIterator = platform::db::SymbolTableIteratorOf<AcDbBlockTableRecord>;

namespace platform::db {

// The extents of the record's entities that have some; false when none has.
bool EntitiesExtents(const AcDbBlockTableRecord& record, AcDbExtents& extents);

}  // namespace platform::db
