/*
 * Holds a drawing's objects in a map of entries ordered by handle and makes object ids from the
 * addresses of those entries, so an entry has to stay where it is while ids refer to it. New
 * objects enter through addAcDbObject, which draws a handle from newHandle and then informs the
 * transaction manager, the undo log and the reactors. Objects from a file enter through
 * addWithHandle under the file's own handle, and during a read freshly given handles make way for
 * those. Tables, dictionaries and spaces are found through stored ids or by name, and header
 * settings are changed inside callbacks passed to ChangeHeader.
 */
#include "platform/db/database/Database.h"

#include "platform/db/data/RegisteredApps.h"
#include "platform/db/database/DrawingSerials.h"
#include "platform/db/database/ProcessEnd.h"
#include "platform/db/database/ReferenceIndex.h"
#include "platform/db/database/imp/TellReactors.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/Transaction.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/setup/BuiltInClasses.h"
#include "platform/db/setup/DefaultDrawing.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/ViewTables.h"

using platform::db::TableKind;

ACDB_DEFINE_ABSTRACT_CLASS(AcDbDatabase, AcRxObject)

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool)
    : m_stubNodes(std::make_unique<std::pmr::unsynchronized_pool_resource>()),
      m_stubs(m_stubNodes.get()),
      m_transactions(std::make_unique<AcDbTransactionManager>(this)),
      m_undoLog(std::make_unique<platform::db::UndoLog>()),
      m_references(std::make_unique<platform::db::ReferenceIndex>()) {
    // The built-in classes are registered before the default drawing is built, since building it
    // creates objects of those classes.
    platform::db::RegisterBuiltInClasses();
    if (buildDefaultDrawing) platform::db::BuildDefaultDrawing(*this);
}

// The teardown order matters: reactors hear goodbye while the objects and the transaction manager
// still exist, then the manager goes, then the entries. Clearing the entries here, not in the
// members' own destruction, lets objects go while the remaining members are still alive.
AcDbDatabase::~AcDbDatabase() {
    platform::db::ForgetRegisteredApps(*this);
    platform::db::ForgetDrawingSerial(*this);
    platform::db::TellDatabaseReactors(
        this, [&](AcDbDatabaseReactor& reactor) { reactor.goodbye(this); });
    // The host would otherwise keep a pointer to a deleted database as its working one.
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // GoUnheard runs just when TakeLeftToProcessEnd returned true; if either returns false, the
    // entries are destroyed here in the usual way.
    const bool unheard =
        platform::db::TakeLeftToProcessEnd(*this) && platform::db::GoUnheard(m_stubs);
    m_transactions.reset();
    // The map's nodes lie in the pool, so both are handed over together; the pool must outlive the
    // map. After the move, the clear below has no kept entry left to destroy.
    if (unheard) platform::db::KeepUntilProcessEnd(std::move(m_stubNodes), std::move(m_stubs));
    m_stubs.clear();
}

// For callers that don't need the id; the object can still tell it through objectId().
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object) {
    AcDbObjectId ignored;
    return addAcDbObject(ignored, object);
}

// Both checks come before a handle is drawn, so a refused call uses up no handle and leaves the
// object with the caller. From adopt on, the entry owns the object and the caller must not delete
// it.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object) {
    if (object == nullptr) return Acad::eNullObjectPointer;
    if (!object->objectId().isNull()) return Acad::eAlreadyInDb;
    const AcDbHandle handle = platform::db::DatabaseAccess::newHandle(*this);
    // A new handle mostly comes after every other: put there without a walk down the map.
    AcDbStub& stub = m_stubs.try_emplace(m_stubs.end(), handle, this, handle)->second;
    stub.adopt(std::unique_ptr<AcDbObject>(object));
    // The object learns its entry before anyone is told of it, so the transaction manager, the
    // undo log and the reactors see an object that already has its id.
    platform::db::ObjectAccess::attach(*object, &stub);
    id = AcDbObjectId(&stub);
    m_transactions->noteNewObject(id);
    if (m_undoRecording) m_undoLog->noteNew(id);
    // Reactors come last, when the id is set and the bookkeeping is done; a reactor may therefore
    // look the object up by its id.
    platform::db::TellDatabaseReactors(
        this, [&](AcDbDatabaseReactor& reactor) { reactor.objectAppended(this, object); });
    return Acad::eOk;
}

// Looks up an entry by handle, or makes one without an object when asked to. Such an entry lets a
// pointer be resolved before its target has been read: addWithHandle later fills the same entry,
// so an id handed out early then leads to the object.
Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                                const AcDbHandle& handle, Adesk::UInt32) {
    id.setNull();
    if (handle.isNull()) return Acad::eNullHandle;
    // During a read, an object that merely happened to be given this handle is moved away first;
    // otherwise the id would lead to that object and not to the one the file means.
    platform::db::DatabaseAccess::yieldToFile(*this, handle);
    auto found = m_stubs.find(handle);
    if (found != m_stubs.end() && (found->second.hasObject() || createIfNotFound)) {
        id = AcDbObjectId(&found->second);
        return Acad::eOk;
    }
    if (!createIfNotFound) return Acad::eUnknownHandle;
    id = AcDbObjectId(&m_stubs.try_emplace(handle, this, handle).first->second);
    // A handle known just from a pointer counts as used too, so the seed is moved past it and
    // newHandle won't give it to another object.
    platform::db::DatabaseAccess::noteHandle(*this, handle);
    return Acad::eOk;
}

// Walks the whole map on each call, so the cost grows with the drawing. Entries without an object
// and erased objects don't count: five entries, one made for a pointer and one erased, give 3.
int AcDbDatabase::approxNumObjects() const {
    int count = 0;
    for (const auto& [handle, stub] : m_stubs)
        if (stub.hasObject() && !stub.isErased()) ++count;
    return count;
}

AcDbObjectId AcDbDatabase::tableId(TableKind kind) const {
    // The kind's numeric value is the index into the array of nine slots, the same one setTable
    // writes, so a new kind needs a larger array.
    return m_tables[static_cast<size_t>(kind)];
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, blockTableId(), mode);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, layerTableId(), mode);
}
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, linetypeTableId(), mode);
}
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, textStyleTableId(), mode);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, regAppTableId(), mode);
}
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, viewportTableId(), mode);
}
Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, viewTableId(), mode);
}
Acad::ErrorStatus AcDbDatabase::getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, UCSTableId(), mode);
}
Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, dimStyleTableId(), mode);
}

namespace {

// Reads the dictionary through its entry without opening it, so the lookup neither needs nor
// changes an open state. Returns a null id when there is no named-object dictionary or the object
// is of another class.
AcDbObjectId NamedEntry(const AcDbObjectId& dictionaryId, const ACHAR* key) {
    if (!dictionaryId.isValid()) return AcDbObjectId::kNull;
    const auto* dictionary = AcDbDictionary::cast(dictionaryId.stub()->object());
    AcDbObjectId id;
    if (dictionary != nullptr) dictionary->getAt(key, id);
    return id;
}

}  // namespace

// The id is looked up by key on each call and not kept, so it follows a replaced or removed entry.
AcDbObjectId AcDbDatabase::groupDictionaryId() const {
    return NamedEntry(m_namedObjects, L"ACAD_GROUP");
}

AcDbObjectId AcDbDatabase::layoutDictionaryId() const {
    return NamedEntry(m_namedObjects, L"ACAD_LAYOUT");
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary,
                                                          AcDb::OpenMode mode) {
    return acdbOpenObject(dictionary, m_namedObjects, mode);
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& dictionary,
                                                   AcDb::OpenMode mode) {
    return acdbOpenObject(dictionary, groupDictionaryId(), mode);
}

Acad::ErrorStatus AcDbDatabase::getLayoutDictionary(AcDbDictionary*& dictionary,
                                                    AcDb::OpenMode mode) {
    return acdbOpenObject(dictionary, layoutDictionaryId(), mode);
}

// Found by name in the block table on each call. The const_cast is there because FindRecord takes
// a non-const database.
AcDbObjectId AcDbDatabase::modelSpaceId() const {
    return platform::db::FindRecord(const_cast<AcDbDatabase*>(this), TableKind::kBlock,
                                    ACDB_MODEL_SPACE);
}

AcDbObjectId AcDbDatabase::paperSpaceId() const {
    return platform::db::FindRecord(const_cast<AcDbDatabase*>(this), TableKind::kBlock,
                                    ACDB_PAPER_SPACE);
}

AcDbObjectId AcDbDatabase::currentSpaceId() const {
    return tilemode() ? modelSpaceId() : paperSpaceId();
}

namespace {

// A header setting that names a record must name one of this database's records.
Acad::ErrorStatus SetRecordVariable(AcDbDatabase& database, AcDbObjectId& variable,
                                    const AcDbObjectId& id, const AcRxClass* cls) {
    // The order of the checks matters: the entry is dereferenced last, after the id has proved
    // valid and not erased. The variable is written once every check has passed, so a refused id
    // leaves the old setting.
    if (!id.isValid()) return Acad::eInvalidInput;
    if (id.database() != &database) return Acad::eWrongDatabase;
    if (id.isErased()) return Acad::eWasErased;
    if (!id.stub()->object()->isKindOf(cls)) return Acad::eWrongObjectType;
    variable = id;
    return Acad::eOk;
}

}  // namespace

// A frozen layer can't become current. This is tested ahead of the general checks, so a frozen
// layer of another database gives eInvalidLayer, not eWrongDatabase. A null id or a record of
// another class passes this test and is refused by SetRecordVariable.
Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
    return platform::db::ChangeHeader(*this, {L"CLAYER"}, [&] {
        if (layerId.isValid()) {
            const auto* layer = AcDbLayerTableRecord::cast(layerId.stub()->object());
            if (layer != nullptr && layer->isFrozen()) return Acad::eInvalidLayer;
        }
        return SetRecordVariable(*this, m_header.clayer, layerId, AcDbLayerTableRecord::desc());
    });
}
Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId linetypeId) {
    return platform::db::ChangeHeader(*this, {L"CELTYPE"}, [&] {
        return SetRecordVariable(*this, m_header.celtype, linetypeId,
                                 AcDbLinetypeTableRecord::desc());
    });
}
Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId styleId) {
    return platform::db::ChangeHeader(*this, {L"TEXTSTYLE"}, [&] {
        return SetRecordVariable(*this, m_header.textstyle, styleId,
                                 AcDbTextStyleTableRecord::desc());
    });
}
Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId styleId) {
    return platform::db::ChangeHeader(*this, {L"DIMSTYLE"}, [&] {
        return SetRecordVariable(*this, m_header.dimstyle, styleId,
                                 AcDbDimStyleTableRecord::desc());
    });
}
Acad::ErrorStatus AcDbDatabase::setCecolor(const AcCmColor& color) {
    return platform::db::ChangeHeader(*this, {L"CECOLOR"}, [&] {
        m_header.cecolor = color;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setCelweight(AcDb::LineWeight weight) {
    return platform::db::ChangeHeader(*this, {L"CELWEIGHT"}, [&] {
        m_header.celweight = weight;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setCeltscale(double scale) {
    return platform::db::ChangeHeader(*this, {L"CELTSCALE"}, [&] {
        // A zero or negative scale is refused before the header is touched; setLtscale and
        // setTextsize keep the same rule.
        if (scale <= 0.0) return Acad::eInvalidInput;
        m_header.celtscale = scale;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setLtscale(double scale) {
    return platform::db::ChangeHeader(*this, {L"LTSCALE"}, [&] {
        if (scale <= 0.0) return Acad::eInvalidInput;
        m_header.ltscale = scale;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setTextsize(double size) {
    return platform::db::ChangeHeader(*this, {L"TEXTSIZE"}, [&] {
        if (size <= 0.0) return Acad::eInvalidInput;
        m_header.textsize = size;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setTilemode(bool on) {
    return platform::db::ChangeHeader(*this, {L"TILEMODE"}, [&] {
        // Stored as 1 or 0; tilemode() reads any nonzero value as on, and currentSpaceId chooses
        // between model and paper space by it.
        m_header.tilemode = on ? 1 : 0;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setPdmode(Adesk::Int16 mode) {
    return platform::db::ChangeHeader(*this, {L"PDMODE"}, [&] {
        m_header.pdmode = mode;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setPdsize(double size) {
    return platform::db::ChangeHeader(*this, {L"PDSIZE"}, [&] {
        // Stored as given, zero and negative values included, unlike the text size.
        m_header.pdsize = size;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setLuprec(Adesk::Int16 precision) {
    return platform::db::ChangeHeader(*this, {L"LUPREC"}, [&] {
        // Both ends are allowed: 0 and 8 are stored, -1 and 9 refused. setAuprec uses the same
        // range.
        if (precision < 0 || precision > 8) return Acad::eInvalidInput;
        m_header.luprec = precision;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setLunits(Adesk::Int16 units) {
    return platform::db::ChangeHeader(*this, {L"LUNITS"}, [&] {
        // Counts from 1, so 0 is refused here, while setInsunits accepts 0.
        if (units < 1 || units > 5) return Acad::eInvalidInput;
        m_header.lunits = units;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setAuprec(Adesk::Int16 precision) {
    return platform::db::ChangeHeader(*this, {L"AUPREC"}, [&] {
        if (precision < 0 || precision > 8) return Acad::eInvalidInput;
        m_header.auprec = precision;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setInsunits(Adesk::Int16 units) {
    return platform::db::ChangeHeader(*this, {L"INSUNITS"}, [&] {
        if (units < 0 || units > 24) return Acad::eInvalidInput;
        m_header.insunits = units;
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbDatabase::setMeasurement(AcDb::MeasurementValue type) {
    return platform::db::ChangeHeader(*this, {L"MEASUREMENT"}, [&] {
        // An enum variable can hold a number outside its named values, for instance after a cast
        // from an integer, so the two allowed ones are tested explicitly.
        if (type != AcDb::kEnglish && type != AcDb::kMetric) return Acad::eInvalidInput;
        m_header.measurement = static_cast<Adesk::Int16>(type);
        return Acad::eOk;
    });
}

// Sets origin and both axes as one change naming three variables, so they can't be left half
// updated by a refused axis. Lengths are dropped: axes (2,0,0) and (0,5,0) are stored as (1,0,0)
// and (0,1,0). The third axis isn't stored; acdbUcsMatrix derives it.
Acad::ErrorStatus AcDbDatabase::setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                       const AcGeVector3d& yAxis) {
    return platform::db::ChangeHeader(*this, {L"UCSORG", L"UCSXDIR", L"UCSYDIR"}, [&] {
        if (xAxis.isZeroLength() || yAxis.isZeroLength() || !xAxis.isPerpendicularTo(yAxis))
            return Acad::eInvalidInput;
        m_header.ucsorg = origin;
        m_header.ucsxdir = xAxis.normal();
        m_header.ucsydir = yAxis.normal();
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbDatabase::setInsbase(const AcGePoint3d& base) {
    return platform::db::ChangeHeader(*this, {L"INSBASE"}, [&] {
        m_header.insbase = base;
        return Acad::eOk;
    });
}
// Stores one corner as given; updateExt computes both from the entities and writes them in a
// single change.
Acad::ErrorStatus AcDbDatabase::setExtmin(const AcGePoint3d& point) {
    return platform::db::ChangeHeader(*this, {L"EXTMIN"}, [&] {
        m_header.extmin = point;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setExtmax(const AcGePoint3d& point) {
    return platform::db::ChangeHeader(*this, {L"EXTMAX"}, [&] {
        m_header.extmax = point;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setLimmin(const AcGePoint2d& point) {
    return platform::db::ChangeHeader(*this, {L"LIMMIN"}, [&] {
        m_header.limmin = point;
        return Acad::eOk;
    });
}
Acad::ErrorStatus AcDbDatabase::setLimmax(const AcGePoint2d& point) {
    return platform::db::ChangeHeader(*this, {L"LIMMAX"}, [&] {
        m_header.limmax = point;
        return Acad::eOk;
    });
}

// Joins the boxes of the entities in model space and stores the result in the header. Boxes
// (0,0,0)-(2,1,0) and (5,-1,0)-(6,3,0) give (0,-1,0)-(6,3,0). The walk is done before ChangeHeader
// is called, so the change itself covers just the two assignments.
Acad::ErrorStatus AcDbDatabase::updateExt(bool) {
    AcDbExtents all;
    const AcDbObjectId space = modelSpaceId();
    if (!space.isValid()) return Acad::eNoDatabase;
    const auto* block = AcDbBlockTableRecord::cast(space.stub()->object());
    for (const AcDbObjectId& id : block->entityIds()) {
        // Erased entities keep their ids in the block's list and must not widen the box.
        if (!id.isValid() || id.isErased()) continue;
        AcDbExtents extents;
        const auto* entity = AcDbEntity::cast(id.stub()->object());
        // An entity that can't give its extents is passed over and doesn't fail the whole update.
        if (entity != nullptr && entity->getGeomExtents(extents) == Acad::eOk) all.addExt(extents);
    }
    if (all.isEmpty()) all = AcDbExtents();
    return platform::db::ChangeHeader(*this, {L"EXTMIN", L"EXTMAX"}, [&] {
        m_header.extmin = all.minPoint();
        m_header.extmax = all.maxPoint();
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& fileName) const {
    // The pointer leads into the database's own string: it is good until the file name is next set
    // or the database is deleted, and the caller must not free it.
    fileName = m_fileName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::checkWriteAllowed() const {
    // Without a check installed through setWriteCheck, changes are allowed.
    return m_writeCheck ? m_writeCheck() : Acad::eOk;
}

// On false the matrix is left untouched. The axes are normalized again here, and the third is
// their cross product: x (1,0,0) and y (0,1,0) give z (0,0,1), which keeps the system
// right-handed.
bool acdbUcsMatrix(AcGeMatrix3d& matrix, AcDbDatabase* database) {
    if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return false;
    const AcGeVector3d x = database->ucsxdir().normal();
    const AcGeVector3d y = database->ucsydir().normal();
    matrix.setCoordSystem(database->ucsorg(), x, y, x.crossProduct(y).normal());
    return true;
}

namespace platform::db {

// Unlike addAcDbObject, this tells no transaction, undo log or reactor itself, since reading a
// file is not an edit. On an error return the object has not been adopted and still belongs to the
// caller.
Acad::ErrorStatus DatabaseAccess::addWithHandle(AcDbDatabase& database, AcDbObject* object,
                                                AcDbHandle handle, AcDbObjectId& id) {
    if (handle.isNull()) return Acad::eNullHandle;
    // Must come before the search for a place: it may move a freshly numbered object off this
    // handle, which changes the map and resets m_addedLast.
    noteHandle(database, handle);
    // Files list their objects mostly in the order of their handles, while a pointer may have
    // made an entry for a later handle already: the place found is where a new stub goes,
    // most often just after the one added last.
    StubMap& stubs = database.m_stubs;
    StubMap::iterator& last = database.m_addedLast;
    const auto place = [&] {
        // With the last entry at 16 and the one after it at 48, handle 32 fits between them and no
        // search is needed. Handle 48 also returns the entry at 48, which the caller then
        // recognizes as existing.
        if (last != stubs.end() && last->first < handle) {
            const auto after = std::next(last);
            if (after == stubs.end() || !(after->first < handle)) return after;
        }
        // Each way out gives what lower_bound would: the first entry not below the handle, or the
        // end.
        if (!stubs.empty() && stubs.rbegin()->first < handle) return stubs.end();
        return stubs.lower_bound(handle);
    };
    auto found = place();
    if (found != stubs.end() && found->first == handle) {
        // An entry that has an object is a true duplicate; one without was made earlier for a
        // pointer and is filled below, keeping its address and so the ids already made from it.
        if (found->second.hasObject()) return Acad::eHandleInUse;
    } else {
        // Piecewise construction builds the entry in place from its two arguments, without moving
        // an entry whose address ids rely on.
        found = stubs.emplace_hint(found, std::piecewise_construct, std::forward_as_tuple(handle),
                                   std::forward_as_tuple(&database, handle));
    }
    last = found;
    AcDbStub& stub = found->second;
    stub.adopt(std::unique_ptr<AcDbObject>(object));
    ObjectAccess::attachClosed(*object, &stub);
    id = AcDbObjectId(&stub);
    return Acad::eOk;
}

// A null seed says the handles are used up to the end of their range, whatever order the
// objects came in: it stays so, and new objects take the lowest handles free.
AcDbHandle DatabaseAccess::newHandle(AcDbDatabase& database) {
    AcDbHandle& seed = database.m_handseed;
    // Past the last entry no handle is taken; undo keeps every erased object's entry, so a
    // look-up there would walk down an ever deeper map for each new object.
    const platform::db::StubMap& stubs = database.m_stubs;
    // With seed 5 and entries 3, 5, 6 and 9, the seed steps over 5 and 6, 7 is given and the seed
    // becomes 8. Once the last entry lies below the seed, the walk is skipped.
    if (!stubs.empty() && !(stubs.rbegin()->first < seed))
        while (!seed.isNull() && stubs.count(seed) != 0) ++seed;
    AcDbHandle given = seed;
    if (!seed.isNull()) {
        // Stepping past the highest handle wraps the seed to null, which switches later calls to
        // the search for gaps.
        ++seed;
    } else {
        given = AcDbHandle{1};
        // The map is ordered, so the first mismatch is the lowest gap: entries 1, 2 and 4 give 3.
        // This walks the entries from the start for each new object.
        for (const auto& [handle, stub] : database.m_stubs) {
            if (handle != given) break;
            ++given;
        }
    }
    // Noted during a read so that yieldToFile can later tell this handle from one the file named.
    if (database.m_givenWhileReading) database.m_givenWhileReading->insert(given);
    return given;
}

void DatabaseAccess::yieldToFile(AcDbDatabase& database, AcDbHandle handle) {
    auto& given = database.m_givenWhileReading;
    // Nothing moves outside a read, for a handle that wasn't freshly given, or when no entry
    // stands under it.
    if (!given || given->count(handle) == 0 || database.m_stubs.count(handle) == 0) return;
    // Taken while the entry still holds the handle, so that it is not given back.
    const AcDbHandle moved = newHandle(database);
    given->erase(handle);
    // Extracting a node invalidates iterators to it, and m_addedLast may be one of them; the next
    // addWithHandle then searches without it.
    database.m_addedLast = database.m_stubs.end();
    // A map key can be changed just while its node is outside the map. The node itself isn't
    // copied, so ids pointing to this entry stay good. The key and the entry's own m_handle must
    // change together.
    auto entry = database.m_stubs.extract(handle);
    entry.key() = moved;
    entry.mapped().m_handle = moved;
    database.m_stubs.insert(std::move(entry));
}

void DatabaseAccess::noteHandle(AcDbDatabase& database, AcDbHandle handle) {
    yieldToFile(database, handle);
    AcDbHandle& seed = database.m_handseed;
    // With seed 16, handle 40 makes it 41 and handle 10 leaves it alone. A null seed stays null,
    // as the range is already used up.
    if (!seed.isNull() && handle >= seed) seed = handle.value() + 1;
}

void DatabaseAccess::setTable(AcDbDatabase& database, TableKind kind, AcDbObjectId id) {
    // Replaces whatever id the slot held; the table getters use the new one from their next call.
    database.m_tables[static_cast<size_t>(kind)] = id;
}

}  // namespace platform::db
