/*
 * Names, finds, adds and files the records of symbol tables. A table holds its records as a list
 * of ids, from which it derives a name index for searches and a list of the records not erased;
 * both must be told to forget when the list is replaced or cut. A record changes its name through
 * takeName, which informs the indexes of its database. The DXF helpers of the record split and
 * join the name, the flags and the groups that are kept without being interpreted, for the
 * concrete kinds to call. The iterator passes its work to a walk over the table's two id lists.
 */
#include "platform/db/tables/SymbolTable.h"

#include <cstdint>

#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/data/GroupCodes.h"
#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/KeptIds.h"
#include "platform/db/objects/imp/ObjectAccess.h"

ACDB_DEFINE_ABSTRACT_CLASS(AcDbSymbolTableRecord, AcDbObject)
ACDB_DEFINE_ABSTRACT_CLASS(AcDbSymbolTable, AcDbObject)

namespace {

constexpr size_t kMaxNameLength = 255;
constexpr std::wstring_view kForbidden = L"<>/\\\":;?*|,=`";

// The star is allowed in first place alone: *Model_Space passes, A*B does not. A name of exactly
// 255 wchar_t units is still accepted.
bool IsValidName(const std::wstring& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i == 0 && name[i] == L'*') continue;  // the platform's own names: *Model_Space
        if (kForbidden.find(name[i]) != std::wstring_view::npos) return false;
    }
    return true;
}

// Goes through the id's stub without opening the table, so the mode in which the table is open
// does not matter. Null for a record without an owner or with an owner that is no symbol table.
AcDbSymbolTable* OwningTable(const AcDbSymbolTableRecord& record) {
    const AcDbObjectId owner = record.ownerId();
    if (!owner.isValid()) return nullptr;
    return AcDbSymbolTable::cast(owner.stub()->object());
}

// Where wchar_t is signed, a negative value would pass a plain comparison; the unsigned cast makes
// it large instead.
bool IsAscii(wchar_t ch) { return static_cast<std::uint32_t>(ch) < 0x80; }

wchar_t AsciiUpper(wchar_t ch) {
    return ch >= L'a' && ch <= L'z' ? static_cast<wchar_t>(ch - L'a' + L'A') : ch;
}

}  // namespace

namespace platform::db {

// Characters are folded one to one and the lengths must agree, so a letter whose capital form
// takes two characters never equals those two. Layer1 and LAYER1 are the same name.
bool SameName(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const wchar_t x = a[i];
        const wchar_t y = b[i];
        if (x == y) continue;
        // Two ASCII letters need no locale; a letter beyond ASCII may fold into one (ı, ſ).
        if (IsAscii(x) && IsAscii(y)) {
            if (AsciiUpper(x) != AsciiUpper(y)) return false;
        } else if (KestToUpper(x) != KestToUpper(y)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform::db

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const {
    return acutNewString(m_name.c_str(), name);
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
    name = m_name.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(AcString& name) const {
    name = AcString(m_name);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (name == nullptr) return Acad::eNullObjectPointer;
    const std::wstring wanted = name;
    if (!IsValidName(wanted)) return Acad::eInvalidSymbolTableName;
    // The record itself is left out of the search, so it may take its own name in other letter
    // case. Erased records do not block a name, and a record in no table is not compared here;
    // add() does that later.
    if (const AcDbSymbolTable* table = OwningTable(*this))
        if (!table->namesMayRepeat() && !table->findRecord(wanted, objectId(), false).isNull())
            return Acad::eDuplicateRecordName;
    // Comes after all refusals and before the change: a refused name leaves no undo record, and an
    // accepted one has the old name in it.
    assertWriteEnabled();
    takeName(wanted);
    return Acad::eOk;
}

// A record outside a database is in no table's index; it enters one with the name it has.
void AcDbSymbolTableRecord::takeName(std::wstring name) {
    // An equal name returns before the notice, so filing a record back in unchanged does not
    // disturb the indexes.
    if (name == m_name) return;
    if (!objectId().isNull()) platform::db::RecordNameIndex::namesChanged(objectId().database());
    m_name = std::move(name);
}

// dwgInFields reads the same fields in the same order; a change to one needs the other.
Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_name.c_str());
    filer->writeInt16(m_xrefFlags);
    filer->writeInt16(m_ownFlags);
    platform::db::WritePairs(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    AcString name;
    filer->readString(name);
    // Goes through takeName because undo also restores a name this way, and the indexes must hear
    // of it. The rules of setName are not applied to a filed name.
    takeName(name.str());
    filer->readInt16(&m_xrefFlags);
    filer->readInt16(&m_ownFlags);
    platform::db::ReadPairs(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTableRecord");
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbObject::dxfInFields(filer);
    // The groups kept from an earlier read are dropped, or reading into the same record again
    // would add to them.
    m_kept.clear();
    filer->atSubclassData(L"AcDbSymbolTableRecord");
    return filer->filerStatus();
}

void AcDbSymbolTableRecord::keepGroup(AcDbDxfFiler* filer, bool evenAnObjectGroup) {
    auto* reader = platform::db::AsPairFiler(filer);
    // Groups can be kept only with a pair filer that has a last item; with any other filer the
    // call does nothing.
    if (reader == nullptr || reader->lastItem() == nullptr) return;
    if (evenAnObjectGroup || !reader->readObjectsOwnGroup()) reader->keepInPlace(m_kept);
}

void AcDbSymbolTableRecord::keepRepeatedFlags(AcDbDxfFiler* filer, const ACHAR* subclass,
                                              bool inKindsSubclass, bool (*isField)(int code)) {
    auto* reader = platform::db::AsPairFiler(filer);
    if (reader == nullptr || reader->lastItem() == nullptr) return;
    // The code of the group after which this one would be kept; it decides whether that place can
    // be used.
    const int after = reader->codeKeptAfter(m_kept);
    // A point is written whole: a group kept after its first coordinate follows its last.
    const auto pointField = [isField](int first) {
        return platform::db::IsDxfPointCode(first) && isField(first);
    };
    // The second and third coordinates of a point have codes 10 and 20 above the first. For a
    // point field 10, a group standing after 20 or 30 is traced back to 10 and so counts as
    // following a field.
    const bool afterAField = isField(after) || pointField(after - 10) || pointField(after - 20);
    if (inKindsSubclass && (after == AcDb::kDxfInt16 || afterAField))
        reader->keepInPlace(m_kept);
    else
        reader->keepAfterFirst(m_kept, AcDb::kDxfInt16, platform::WideToUtf8(subclass));
}

void AcDbSymbolTableRecord::writeName(AcDbDxfFiler* filer, const ACHAR* subclass) const {
    filer->writeString(AcDb::kDxfSubclass, subclass);
    filer->writeString(AcDb::kDxfSymTableRecName, m_name.c_str());
}

void AcDbSymbolTableRecord::writeNameAndFlags(AcDbDxfFiler* filer, const ACHAR* subclass,
                                              Adesk::Int16 ownFlags) const {
    writeName(filer, subclass);
    // Own bits and reference bits share group 70: own flags 4 and reference flags 48 are written
    // as 52.
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(ownFlags | m_xrefFlags));
}

bool AcDbSymbolTableRecord::readNameOrFlags(const resbuf& item, Adesk::Int16& ownFlags) {
    if (item.restype == AcDb::kDxfSymTableRecName) {
        takeName(item.resval.rstring);
        return true;
    }
    if (item.restype == AcDb::kDxfInt16) {
        // The reverse of writeNameAndFlags. The mask 16 | 32 | 64 is 112, so 52 splits into 48 for
        // the reference flags and 4 for the caller.
        m_xrefFlags = static_cast<Adesk::Int16>(item.resval.rint & kReferenceBits);
        ownFlags = static_cast<Adesk::Int16>(item.resval.rint & ~kReferenceBits);
        return true;
    }
    return false;
}

AcDbObjectId AcDbSymbolTable::findRecord(std::wstring_view name, const AcDbObjectId& except,
                                         bool includeErased) const {
    // The last match wins, so that a record added after an erased one of the same name is
    // the one found.
    AcDbObjectId found;
    // The index supplies candidates, not answers: each is checked here for its erased state, its
    // class and its actual name.
    for (const AcDbObjectId& id : m_names.candidates(m_records, name)) {
        if (id == except || !id.isValid() || (!includeErased && id.isErased())) continue;
        const auto* record = AcDbSymbolTableRecord::cast(id.stub()->object());
        if (record != nullptr && platform::db::SameName(record->name(), name)) {
            // A standing record ends the search; an erased one is remembered and gives way to any
            // later match. With an erased, a standing and another erased record of one name, in
            // that order, the standing one is returned; if all are erased, the last one is.
            if (!id.isErased()) return id;
            found = id;
        }
    }
    return found;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& id,
                                         bool getErasedRecord) const {
    id.setNull();
    if (name == nullptr) return Acad::eInvalidInput;
    id = findRecord(name, AcDbObjectId::kNull, getErasedRecord);
    return id.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& record,
                                         AcDb::OpenMode mode, bool openErasedRecord) const {
    record = nullptr;
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = getAt(name, id, openErasedRecord); es != Acad::eOk) return es;
    // The flag for erased records is needed twice: to find the id above, and to open an object
    // that is erased.
    return acdbOpenObject(record, id, mode, openErasedRecord);
}

bool AcDbSymbolTable::has(const ACHAR* name) const {
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
    // Membership decides, not validity: an id that belongs to another table gives false. The
    // search runs through the list from its start.
    for (const AcDbObjectId& record : m_records)
        if (record == id) return !id.isErased();
    return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
    AcDbObjectId ignored;
    return add(ignored, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record) {
    if (record == nullptr) return Acad::eNullObjectPointer;
    if (database() == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!record->objectId().isNull()) return Acad::eAlreadyInDb;
    if (!record->isKindOf(recordClass())) return Acad::eWrongObjectType;
    // Only emptiness is tested here; the other rules for names are applied by setName.
    if (record->name().empty()) return Acad::eInvalidInput;
    if (!namesMayRepeat() && !findRecord(record->name(), AcDbObjectId::kNull, false).isNull())
        return Acad::eDuplicateRecordName;
    // Must come before the list grows: the undo record holds the number of records, and that has
    // to be the old number.
    assertWriteEnabled();
    // On failure the list and the name index are still untouched.
    if (const Acad::ErrorStatus es = database()->addAcDbObject(recordId, record); es != Acad::eOk)
        return es;
    platform::db::ObjectAccess::setOwner(*record, objectId());
    m_records.push_back(recordId);
    // Comes after push_back, so that the index is given a list that already contains the new
    // record.
    m_names.added(m_records, recordId, record->name());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
    // The caller deletes the iterator, which refers to this table and must not outlive it.
    iterator = new AcDbSymbolTableIterator(*this, atBeginning, skipDeleted);
    return Acad::eOk;
}

const std::vector<AcDbObjectId>& AcDbSymbolTable::standingRecordIds() const {
    return m_standing.of(m_records, *this);
}

// The argument is ignored, so erasing and unerasing are refused alike.
Acad::ErrorStatus AcDbSymbolTable::subErase(Adesk::Boolean) {
    return Acad::eCannotBeErasedByCaller;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    // For undo only the count: an open table only ever gains records at its end, so undoing
    // cuts the list back instead of copying all of it at each opening.
    if (filer->filerType() == AcDb::kUndoFiler) {
        filer->writeUInt32(static_cast<Adesk::UInt32>(m_records.size()));
        return filer->filerStatus();
    }
    const std::vector<AcDbObjectId> kept = platform::db::KeptIds(filer, m_records);
    // Counts the filtered ids, not m_records, so that the reader finds as many ids as it is told.
    filer->writeUInt32(static_cast<Adesk::UInt32>(kept.size()));
    for (const AcDbObjectId& id : kept) filer->writeHardOwnershipId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    if (filer->filerType() == AcDb::kUndoFiler) {
        // With five records and a filed count of 3, the last two are cut off; a count that is not
        // smaller changes nothing. The ids are not read, since the undo filer was given none.
        if (count < m_records.size()) m_records.resize(count);
        m_names.forget();
        m_standing.forget();
        return filer->filerStatus();
    }
    // The list and what is derived from it are emptied together, so no lookup can answer from the
    // old records.
    m_records.clear();
    m_names.forget();
    m_standing.forget();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardOwnershipId id;
        filer->readHardOwnershipId(&id);
        m_records.push_back(id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTable");
    // Erased records stay in the list and are therefore left out of the count written.
    Adesk::Int16 count = 0;
    for (const AcDbObjectId& id : m_records)
        if (id.isValid() && !id.isErased()) ++count;
    filer->writeInt16(AcDb::kDxfInt16, count);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer) {
    AcDbObject::dxfInFields(filer);
    filer->atSubclassData(L"AcDbSymbolTable");
    // The groups of this subclass are read past and dropped, the record count among them; the list
    // of records is not filled here.
    return platform::db::ReadSubclass(filer, [](const resbuf&) {});
}

// The lambdas hold the table by reference and ask it for the list whenever the walk calls them,
// rather than keeping a copy.
AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbSymbolTable& table, bool atBeginning,
                                                 bool skipDeleted)
    : m_walk([&table]() -> const std::vector<AcDbObjectId>& { return table.recordIds(); },
             [&table]() -> const std::vector<AcDbObjectId>& { return table.standingRecordIds(); },
             atBeginning, skipDeleted) {}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
    m_walk.start(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const { return m_walk.done(); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
    m_walk.step(forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
    return m_walk.get(id);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record,
                                                     AcDb::OpenMode mode,
                                                     bool openErasedRecord) const {
    AcDbObjectId id;
    // Without an id, `record` stays as the caller passed it, whereas the table's getAt sets it to
    // null first.
    if (const Acad::ErrorStatus es = getRecordId(id); es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErasedRecord);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) { return m_walk.seek(id); }
