/*
 * Implements the block table, its records and the iterator over a record's entities. A record owns
 * an ordered list of entity ids; appending puts the entity into the database first and only then
 * into the list, so the list names objects that have an id. Erased entities stay in that list, and
 * a cached second list gives just the standing ones, which has to be dropped when filing rewrites
 * the first. Filing has two forms: a file carries the entity ids, while undo carries only their
 * count and cuts the list back to it. The table adds one step to the general symbol table,
 * numbering anonymous names before a record is added.
 */
#include "platform/db/tables/BlockTable.h"

#include <algorithm>
#include <cwctype>
#include <set>

#include "platform/db/database/Database.h"
#include "platform/db/database/ReferenceIndex.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/imp/Subentities.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/SetField.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/KeptIds.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/tables/imp/ContainerAccess.h"

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbBlockTableRecord, AcDbSymbolTableRecord, L"BLOCK_RECORD")
ACDB_DEFINE_CLASS(AcDbBlockTable, AcDbSymbolTable, L"")

namespace {

// The block flag of an anonymous block.
constexpr Adesk::Int16 kAnonymousFlag = 1;

// References an entity keeps that must lie in the database it joins.
bool RefersToOtherDatabase(const AcDbEntity& entity, AcDbDatabase* database) {
    // The cast gives null for anything but a block reference; `block` then stays null and the loop
    // below passes over it.
    const auto* reference = AcDbBlockReference::cast(&entity);
    const AcDbObjectId block =
        reference != nullptr ? reference->blockTableRecord() : AcDbObjectId();
    // Null ids are allowed because an entity may not have its layer or line type yet;
    // appendAcDbEntity fills in the database's defaults after this test.
    for (const AcDbObjectId& id : {entity.layerId(), entity.linetypeId(), block})
        if (!id.isNull() && id.database() != database) return true;
    return false;
}

}  // namespace

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
    AcDbObjectId ignored;
    return appendAcDbEntity(ignored, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
    // All refusals come before the first change, so an entity turned down here keeps its
    // properties and the record its list.
    if (entity == nullptr) return Acad::eNullEntityPointer;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!entity->objectId().isNull()) return Acad::eAlreadyInDb;
    if (RefersToOtherDatabase(*entity, db)) return Acad::eWrongDatabase;
    entity->completeDatabaseDefaults(db);
    // Called before the list grows: an undo state taken now must hold the count without the new
    // entity, as dwgInFields cuts back to that count.
    assertWriteEnabled();
    if (const Acad::ErrorStatus es = db->addAcDbObject(id, entity); es != Acad::eOk) return es;
    // The owner is what getBlockReferenceIds follows from a reference to the block that holds it.
    platform::db::ObjectAccess::setOwner(*entity, objectId());
    m_entities.push_back(id);
    // Pending members can only be added now that the entity itself has an id and an owner.
    if (platform::db::Subentities* members = entity->subentities()) members->addPending(*entity);
    // The bit is only ever set here, never cleared; hasAttributeDefinitions looks at the entities
    // themselves and does not rely on it.
    if (entity->isKindOf(AcDbAttributeDefinition::desc())) m_blockFlags |= kHasAttributes;
    return Acad::eOk;
}

const std::vector<AcDbObjectId>& AcDbBlockTableRecord::standingEntityIds() const {
    // The cache is mutable, so a const call may refresh it. The reference returned is to the cache
    // and not to a copy.
    return m_standing.of(m_entities, *this);
}

Acad::ErrorStatus AcDbBlockTableRecord::getBlockReferenceIds(AcDbObjectIdArray& ids,
                                                             bool directOnly, bool) const {
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNotInDatabase;
    platform::db::ReferenceIndex& index = platform::db::DatabaseAccess::references(*db);
    // A set, so that a reference reached by several paths is reported once and the answer comes
    // out in id order.
    std::set<AcDbObjectId> found;
    index.addDirectReferences(objectId(), found);
    if (!directOnly) {
        // Climbs from each reference to the block that owns it and collects that block's
        // references in turn. If A is placed twice in B and B once in model space, `found` starts
        // with two references, both owned by B; B is looked up once and adds one, whose owner,
        // model space, adds none. The answer is three references, against two with `directOnly`.
        std::set<AcDbObjectId> blocks{objectId()};
        for (std::vector<AcDbObjectId> pending(found.begin(), found.end()); !pending.empty();) {
            const AcDbObjectId owner = pending.back().stub()->object()->ownerId();
            pending.pop_back();
            // Each block is expanded once. This spares repeated look-ups when a block holds many
            // references and also ends the loop should blocks refer to each other in a circle.
            if (!blocks.insert(owner).second) continue;
            std::set<AcDbObjectId> nested;
            index.addDirectReferences(owner, nested);
            // Only a reference not seen before is queued, so the pending list runs dry.
            for (const AcDbObjectId& id : nested)
                if (found.insert(id).second) pending.push_back(id);
        }
    }
    // Appends to the caller's array; ids already in it stay.
    for (const AcDbObjectId& id : found) ids.append(id);
    return Acad::eOk;
}

bool AcDbBlockTableRecord::hasAttributeDefinitions() const {
    return std::any_of(m_entities.begin(), m_entities.end(), [](const AcDbObjectId& id) {
        // The order of the tests matters: the stub is reached only through a valid id, and its
        // object is used only after hasObject confirms there is one.
        return id.isValid() && !id.isErased() && id.stub()->hasObject() &&
               AcDbAttributeDefinition::cast(id.stub()->object()) != nullptr;
    });
}

Acad::ErrorStatus AcDbBlockTable::add(AcDbBlockTableRecord* record) {
    AcDbObjectId ignored;
    return add(ignored, record);
}

Acad::ErrorStatus AcDbBlockTable::add(AcDbObjectId& id, AcDbBlockTableRecord* record) {
    if (record == nullptr) return Acad::eNullObjectPointer;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // Numbering comes before the general add, so the table receives and checks the final name,
    // "*U1" and not "*U".
    if (const Acad::ErrorStatus es = nameAnonymous(*record); es != Acad::eOk) return es;
    return SymbolTableOf::add(id, record);
}

Acad::ErrorStatus AcDbBlockTable::nameAnonymous(AcDbBlockTableRecord& record) const {
    const std::wstring& name = record.name();
    // Exactly a star and one letter asks for a number. "*U" qualifies; "*U12" and "*Model_Space"
    // are longer and keep the name they have.
    if (name.size() != 2 || name[0] != L'*' || !std::iswalpha(name[1])) return Acad::eOk;
    if (const Acad::ErrorStatus es = record.setName(nextAnonymousName(name[1]).c_str());
        es != Acad::eOk)
        return es;
    // Adds the anonymous bit and keeps whatever other flags the record had.
    record.setBlockFlags(static_cast<Adesk::Int16>(record.blockFlags() | kAnonymousFlag));
    return Acad::eOk;
}

// Numbers are tried from the lowest that may still be free, through the table's name index:
// a drawing with thousands of dimensions names as many anonymous blocks.
std::wstring AcDbBlockTable::nextAnonymousName(wchar_t letter) const {
    const std::wstring prefix = std::wstring(L"*") + letter;
    std::size_t number = nameIndex().anonymousFrom(recordIds(), letter);
    // The last argument includes erased records, because an undo may bring one back under its old
    // name. Starting at 1 with "*D1" standing and "*D2" erased, the loop ends at 3.
    while (!findRecord(prefix + std::to_wstring(number), AcDbObjectId::kNull, true).isNull())
        ++number;
    // Tells the index which number was reached, so a later search for this letter need not start
    // from the bottom. The method is const but does change the index.
    nameIndex().gaveAnonymous(letter, number);
    return prefix + std::to_wstring(number);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator,
                                                    bool atBeginning, bool skipDeleted) const {
    // The caller owns the iterator and must delete it. It reads the record's lists through a
    // pointer, so it must not outlive the record.
    iterator = new AcDbBlockTableRecordIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin) {
    return SetField(*this, m_origin, origin);
}

Acad::ErrorStatus AcDbBlockTableRecord::comments(const ACHAR*& text) const {
    // Points into the record's own string: the caller must not free it, and it is good only until
    // the comments change or the record goes. pathName works the same way.
    text = m_comments.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setComments(const ACHAR* text) {
    // Null is replaced before the string is built, since a std::wstring cannot be made from a null
    // pointer.
    return SetField(*this, m_comments, std::wstring(text != nullptr ? text : L""));
}

Acad::ErrorStatus AcDbBlockTableRecord::pathName(const ACHAR*& path) const {
    path = m_pathName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setPathName(const ACHAR* path) {
    return SetField(*this, m_pathName, std::wstring(path != nullptr ? path : L""));
}

Acad::ErrorStatus AcDbBlockTableRecord::setIsUnloaded(bool unloaded) {
    // Changes this one bit only. isUnloaded also asks for the external bit, so a plain block never
    // reports itself as unloaded.
    return platform::db::SetFlag(*this, m_blockFlags, kUnloaded, unloaded);
}

Acad::ErrorStatus AcDbBlockTableRecord::setLayoutId(AcDbObjectId layoutId) {
    return SetField(*this, m_layout, layoutId);
}

Acad::ErrorStatus AcDbBlockTableRecord::setExplodable(bool explodable) {
    return SetField(*this, m_explodable, explodable);
}

Acad::ErrorStatus AcDbBlockTableRecord::setBlockInsertUnits(Adesk::Int16 units) {
    return SetField(*this, m_units, units);
}

Acad::ErrorStatus AcDbBlockTableRecord::setBlockScaling(bool uniform) {
    return SetField(*this, m_uniformScaling, uniform);
}

void AcDbBlockTableRecord::setFrameHandles(AcDbHandle begin, AcDbHandle end) {
    m_beginHandle = begin;
    m_endHandle = end;
}

Acad::ErrorStatus AcDbBlockTableRecord::subErase(Adesk::Boolean erasing) {
    // Only erasing can be refused; bringing a record back is let through whatever its name.
    if (!erasing) return Acad::eOk;
    // Twelve characters is the length of "*Paper_Space", so names that continue it, such as
    // "*Paper_Space0", are kept too. A shorter name is no problem, as substr then gives what there
    // is.
    if (platform::db::SameName(name(), ACDB_MODEL_SPACE) ||
        platform::db::SameName(name().substr(0, 12), ACDB_PAPER_SPACE))
        return Acad::eCannotBeErasedByCaller;
    return Acad::eOk;
}

void AcDbBlockTableRecord::ownedObjects(std::vector<AcDbObjectId>& owned) const {
    AcDbSymbolTableRecord::ownedObjects(owned);
    // The full list is reported, erased entities included.
    owned.insert(owned.end(), m_entities.begin(), m_entities.end());
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    // The order of the fields below is the format: dwgInFields must read the same ones in the same
    // order, for undo as for files.
    AcDbSymbolTableRecord::dwgOutFields(filer);
    // For undo only the count: entities are only ever appended, so undoing cuts the list
    // back instead of copying all of it at each opening.
    if (filer->filerType() == AcDb::kUndoFiler) {
        filer->writeUInt32(static_cast<Adesk::UInt32>(m_entities.size()));
    } else {
        // The count has to come from the filtered list. Written from m_entities it could exceed
        // the ids that follow, and the reader would take the next fields for ids.
        const std::vector<AcDbObjectId> kept = platform::db::KeptIds(filer, m_entities);
        filer->writeUInt32(static_cast<Adesk::UInt32>(kept.size()));
        for (const AcDbObjectId& id : kept) filer->writeHardOwnershipId(id);
    }
    filer->writePoint3d(m_origin);
    filer->writeString(m_comments.c_str());
    filer->writeString(m_pathName.c_str());
    filer->writeInt16(m_blockFlags);
    filer->writeHardPointerId(m_layout);
    filer->writeBool(m_explodable);
    filer->writeBool(m_uniformScaling);
    filer->writeInt16(m_units);
    filer->writeAcDbHandle(m_beginHandle);
    filer->writeAcDbHandle(m_endHandle);
    // The length goes first, so the reader knows how many bytes to take; for an empty picture the
    // zero is all there is.
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_preview.size()));
    if (!m_preview.empty()) filer->writeBytes(m_preview.data(), m_preview.size());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    // The list is about to be cut or replaced, so the cached standing ids no longer match it.
    m_standing.forget();
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    if (filer->filerType() == AcDb::kUndoFiler) {
        // Entities past the recorded count were appended after the state being restored. With five
        // in the list and a count of three, those at index 3 and 4 are marked erased and the list
        // is cut to three.
        for (size_t i = count; i < m_entities.size(); ++i) {
            AcDbObject* appended =
                m_entities[i].isValid() ? m_entities[i].stub()->object() : nullptr;
            if (appended != nullptr) platform::db::ObjectAccess::setErased(*appended, true);
        }
        // Only ever shrinks: resizing to a larger count would fill the list with null ids.
        if (count < m_entities.size()) m_entities.resize(count);
    } else {
        m_entities.clear();
        // Stops at the first failed read instead of running on to the stated count.
        for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
            AcDbHardOwnershipId id;
            filer->readHardOwnershipId(&id);
            m_entities.push_back(id);
        }
    }
    filer->readPoint3d(&m_origin);
    AcString text;
    filer->readString(text);
    m_comments = text.str();
    filer->readString(text);
    m_pathName = text.str();
    filer->readInt16(&m_blockFlags);
    AcDbHardPointerId layout;
    filer->readHardPointerId(&layout);
    m_layout = layout;
    filer->readBool(&m_explodable);
    filer->readBool(&m_uniformScaling);
    filer->readInt16(&m_units);
    filer->readAcDbHandle(&m_beginHandle);
    filer->readAcDbHandle(&m_endHandle);
    Adesk::UInt32 previewSize = 0;
    filer->readUInt32(&previewSize);
    // Sized before reading, as readBytes needs the room in place; a length of zero drops any
    // picture held before.
    m_preview.assign(previewSize, 0);
    if (previewSize > 0) filer->readBytes(m_preview.data(), previewSize);
    return filer->filerStatus();
}

// Group 70 holds the insertion units here, not flags; the preview picture comes in chunks.
const platform::db::DxfRecordKind<AcDbBlockTableRecord>& AcDbBlockTableRecord::dxfKind() {
    using R = AcDbBlockTableRecord;
    using Custom = platform::db::DxfField<R>::Custom;
    // Each row ties a group code to a member, or to a pair of functions, writer then reader, where
    // a plain copy will not do.
    static constexpr platform::db::DxfField<R> kFields[] = {
        {AcDb::kDxfHardPointerId, &R::m_layout},
        {AcDb::kDxfInt16, &R::m_units},
        {AcDb::kDxfInt8, &R::m_explodable},
        {AcDb::kDxfRenderMode, &R::m_uniformScaling},
        {AcDb::kDxfBinaryChunk,
         Custom{+[](AcDbDxfFiler* filer, const R& r, AcDb::DxfCode code) {
                    // Without a picture no group is written, so a reader meets none and must have
                    // emptied its own picture beforehand.
                    if (!r.m_preview.empty())
                        filer->writeBytes(code, r.m_preview.data(), r.m_preview.size());
                },
                +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                    const auto* bytes =
                        reinterpret_cast<const Adesk::UInt8*>(item.resval.rbinary.buf);
                    // Each group adds to the end: chunks of 100 and 50 bytes give a picture of
                    // 150.
                    r.m_preview.insert(r.m_preview.end(), bytes, bytes + item.resval.rbinary.clen);
                }}},
    };
    static constexpr platform::db::DxfRecordKind<R> kKind{L"AcDbBlockTableRecord", kFields, nullptr,
                                                          false};
    return kKind;
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    // The chunk reader only appends, so a picture already held would otherwise end up in front of
    // the one being read.
    m_preview.clear();
    return FieldedRecord::dxfInFields(filer);
}

// The walk is given two functions and not two lists, so the standing ids are worked out only when
// asked for. Their spelled-out return type matters: without it each call would copy the whole
// vector. The const_cast is there because blockTableRecord() hands out a non-const pointer.
AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record,
                                                           bool atBeginning, bool skipDeleted)
    : m_record(const_cast<AcDbBlockTableRecord*>(record)),
      m_walk([record]() -> const std::vector<AcDbObjectId>& { return record->entityIds(); },
             [record]() -> const std::vector<AcDbObjectId>& { return record->standingEntityIds(); },
             atBeginning, skipDeleted) {}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
    m_walk.start(atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const { return m_walk.done(); }

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
    m_walk.step(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
    return m_walk.get(id);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const {
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = getEntityId(id); es != Acad::eOk) return es;
    // A walk that includes erased entities needs `openErasedEntity` true as well, or opening such
    // an entity fails. The caller closes what it gets.
    return acdbOpenObject(entity, id, mode, openErasedEntity);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) { return m_walk.seek(id); }

Acad::ErrorStatus AcDbBlockTableRecord::getPreviewIcon(AcArray<Adesk::UInt8>& icon) const {
    assertReadEnabled();
    // Emptied first, so that bytes from an earlier use of the array do not precede the picture.
    icon.setLogicalLength(0);
    for (const Adesk::UInt8 byte : m_preview) icon.append(byte);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setPreviewIcon(const AcArray<Adesk::UInt8>& icon) {
    // Copied into a vector because that is the member's type; an empty icon gives an empty vector,
    // after which hasPreviewIcon is false.
    std::vector<Adesk::UInt8> bytes;
    for (int i = 0; i < icon.length(); ++i) bytes.push_back(icon[i]);
    return SetField(*this, m_preview, bytes);
}

namespace platform::db {

bool EntitiesExtents(const AcDbBlockTableRecord& record, AcDbExtents& extents) {
    // Reset even when nothing is found, so a box the caller had in `extents` is lost and not
    // extended.
    extents = AcDbExtents();
    bool found = false;
    for (const AcDbObjectId& id : record.entityIds()) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        AcDbExtents box;
        // entityIds also lists erased entities; those fail to open and are skipped, as are
        // entities that have no extents. The pointer closes each entity at the end of its turn.
        if (entity.openStatus() != Acad::eOk || entity->getGeomExtents(box) != Acad::eOk) continue;
        extents.addExt(box);
        found = true;
    }
    return found;
}

}  // namespace platform::db
