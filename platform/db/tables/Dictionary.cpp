/*
 * Keeps named objects as a plain list of key and id pairs, searched from the front with letter
 * case ignored. Erasing an object does not touch its entry: look-ups and counts pass over it, so
 * the entry works again once the object is restored, and only writing to a file leaves it out.
 * setAt and remove also set the object's owner, so list and ownership change together. Iterators
 * walk a copy of the live entries, taken when they are made.
 */
#include "platform/db/tables/Dictionary.h"

#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/objects/Open.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/tables/imp/ContainerAccess.h"

using platform::db::ObjectAccess;

ACDB_DEFINE_CLASS(AcDbDictionary, AcDbObject, L"DICTIONARY")

namespace {

// Validity is tested first, as a null id or one whose object never came has no erased state to ask
// for.
bool Live(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

// The key as asked for, or in other letters; most keys differ in length and the rest are
// nearly always written alike, so neither asks for a letter's case.
bool SameKey(std::wstring_view key, std::wstring_view asked) {
    // The cheap tests come first: length, then exact match, and only then the comparison that
    // ignores case.
    return key.size() == asked.size() && (key == asked || platform::db::SameName(key, asked));
}

// The first live entry of that key in any letter case. The key is looked at as given, without
// a copy: a drawing asks its dictionaries for the same few keys at every entity it styles.
template <class Entries>
auto FindEntry(const Entries& entries, std::wstring_view key) {
    // The list may hold a key twice when the earlier entry's object is erased, so the search goes
    // on past a matching key until it finds a live one.
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        if (SameKey(entry->key, key) && Live(entry->id)) return entry;
    return entries.end();
}

}  // namespace

namespace platform::db {

void ContainerAccess::addEntry(AcDbDictionary& dictionary, const std::wstring& key,
                               AcDbObjectId id) {
    // A bare append: it looks for no entry of the same key, sets no owner and does not check the
    // open mode, all of which setAt does.
    dictionary.m_entries.push_back({key, id});
}

}  // namespace platform::db

std::vector<AcDbDictionary::Entry>::const_iterator AcDbDictionary::find(
    const std::wstring& key) const {
    // The iterator is good only until m_entries changes; callers take what they need from it
    // before they add or erase.
    return FindEntry(m_entries, key);
}

std::vector<AcDbDictionary::Entry> AcDbDictionary::liveEntries() const {
    std::vector<Entry> live;
    for (const Entry& entry : m_entries)
        if (Live(entry.id)) live.push_back(entry);
    return live;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& id) const {
    // Cleared at once, so after eInvalidKey or eKeyNotFound the caller holds a null id and not an
    // old one.
    id.setNull();
    if (key == nullptr) return Acad::eInvalidKey;
    if (const auto entry = FindEntry(m_entries, key); entry != m_entries.end()) {
        id = entry->id;
        return Acad::eOk;
    }
    // An entry read from a file whose object never came: its reader learns it points to
    // nothing, and whoever asks for a live entry finds none.
    for (const Entry& entry : m_entries) {
        // Reached only when no live entry has the key. The id must be set yet not valid; an erased
        // object still has a valid id, so its key falls through to eKeyNotFound.
        if (SameKey(entry.key, key) && !entry.id.isNull() && !entry.id.isValid()) {
            id = entry.id;
            return Acad::eUnknownHandle;
        }
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObject*& object,
                                        AcDb::OpenMode mode) const {
    object = nullptr;
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = getAt(key, id); es != Acad::eOk) return es;
    return acdbOpenObject(object, id, mode);
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, AcString& key) const {
    for (const Entry& entry : m_entries) {
        // An erased object has no name here even though its entry is still in the list.
        if (entry.id == id && Live(id)) {
            key = AcString(entry.key);
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, ACHAR*& key) const {
    AcString found;
    if (const Acad::ErrorStatus es = nameAt(id, found); es != Acad::eOk) return es;
    // The caller receives its own copy of the string and has to free it.
    return acutNewString(found.kwszPtr(), key);
}

bool AcDbDictionary::has(const ACHAR* key) const {
    return key != nullptr && FindEntry(m_entries, key) != m_entries.end();
}

bool AcDbDictionary::has(AcDbObjectId id) const {
    AcString ignored;
    return nameAt(id, ignored) == Acad::eOk;
}

Adesk::UInt32 AcDbDictionary::numEntries() const {
    // With three entries of which one object is erased, the answer is two.
    return static_cast<Adesk::UInt32>(liveEntries().size());
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* object, AcDbObjectId& id) {
    if (object == nullptr) return Acad::eNullObjectPointer;
    if (key == nullptr || *key == L'\0') return Acad::eInvalidKey;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // An object in no database yet is accepted and added further down; one that is already in this
    // database just changes its owner.
    if (object->database() != nullptr && object->database() != db) return Acad::eWrongDatabase;
    if (object == this) return Acad::eSelfReference;
    std::wstring name = key;
    // A lone star asks for a generated key. From a count of 0 the first try is "*A1"; if a live
    // entry has that, the next is "*A2". The count is filed with the dictionary, so numbering goes
    // on from there after a reload.
    if (name == L"*") {
        do name = L"*A" + std::to_wstring(++m_anonymousCount);
        while (find(name) != m_entries.end());
    }
    assertWriteEnabled();
    if (const auto existing = find(name); existing != m_entries.end()) {
        // Setting the same object under its own key again changes nothing, and must not reach the
        // code below, which would erase it.
        if (existing->id == object->objectId()) {
            id = existing->id;
            return Acad::eOk;
        }
        // Erased as the undo records it, so that an undo brings it back under the key.
        AcDbObject& replaced = *existing->id.stub()->object();
        // Noted before the flag changes, since the undo has to record the object as not erased.
        platform::db::NoteUndoChange(replaced);
        ObjectAccess::setErased(replaced, true);
        m_entries.erase(existing);
    }
    // The null id marks a new object, which gets its id from the database here.
    if (object->objectId().isNull()) {
        if (const Acad::ErrorStatus es = db->addAcDbObject(id, object); es != Acad::eOk) return es;
    } else {
        id = object->objectId();
    }
    ObjectAccess::setOwner(*object, objectId());
    // A new entry goes to the end, so replacing the object of a key also moves that key to last
    // place.
    m_entries.push_back({name, id});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
    AcDbObjectId ignored;
    return remove(key, ignored);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& id) {
    id.setNull();
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (key == nullptr) return Acad::eInvalidKey;
    const auto entry = find(key);
    if (entry == m_entries.end()) return Acad::eKeyNotFound;
    assertWriteEnabled();
    // Taken before the entry is erased, which invalidates the iterator.
    id = entry->id;
    // The object is not erased, only left without an owner; the id handed back lets the caller
    // place it elsewhere.
    ObjectAccess::setOwner(*id.stub()->object(), AcDbObjectId::kNull);
    m_entries.erase(entry);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
    AcString key;
    // Goes by way of the key, so for an object entered under two keys only the first entry is
    // removed.
    if (const Acad::ErrorStatus es = nameAt(id, key); es != Acad::eOk) return es;
    return remove(key.kwszPtr());
}

Acad::ErrorStatus AcDbDictionary::setName(const ACHAR* oldKey, const ACHAR* newKey) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (oldKey == nullptr || newKey == nullptr || *newKey == L'\0') return Acad::eInvalidKey;
    const auto entry = find(oldKey);
    if (entry == m_entries.end()) return Acad::eKeyNotFound;
    const auto clash = find(newKey);
    // Finding the entry itself is no clash: this lets "abc" become "ABC", which the search treats
    // as the same key.
    if (clash != m_entries.end() && clash != entry) return Acad::eDuplicateKey;
    assertWriteEnabled();
    // find gives a const iterator, so the entry is reached by its index to be changed. It keeps
    // its place in the list.
    m_entries[entry - m_entries.begin()].key = newKey;
    return Acad::eOk;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
    // The caller deletes the iterator. Entries added or removed later do not show in it, so the
    // dictionary may be changed during a walk.
    return new AcDbDictionaryIterator(liveEntries());
}

void AcDbDictionary::setTreatElementsAsHard(bool hard) {
    // There is no status to return, so without write access the call leaves the setting as it was.
    if (assertWriteEnabled() == Acad::eOk) m_hardOwner = hard;
}

void AcDbDictionary::setMergeStyle(AcDb::DuplicateRecordCloning style) {
    if (assertWriteEnabled() == Acad::eOk) m_mergeStyle = style;
}

void AcDbDictionary::ownedObjects(std::vector<AcDbObjectId>& owned) const {
    AcDbObject::ownedObjects(owned);
    // A dictionary that does not own its objects hard reports none of them as owned.
    if (!m_hardOwner) return;
    for (const Entry& entry : m_entries) owned.push_back(entry.id);
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeBool(m_hardOwner);
    filer->writeInt16(static_cast<Adesk::Int16>(m_mergeStyle));
    filer->writeInt32(m_anonymousCount);
    // A file gets live entries only. Other filers, undo among them, get the whole list, so an
    // entry whose object is erased at that moment is not lost when the state is read back.
    const std::vector<Entry> kept =
        filer->filerType() == AcDb::kFileFiler ? liveEntries() : m_entries;
    filer->writeUInt32(static_cast<Adesk::UInt32>(kept.size()));
    for (const Entry& entry : kept) {
        filer->writeString(entry.key.c_str());
        // Ids are filed as soft ownership whatever m_hardOwner says; the flag travels by itself
        // above, and dwgInFields reads both the same way.
        filer->writeSoftOwnershipId(entry.id);
    }
    platform::db::WritePairs(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    filer->readBool(&m_hardOwner);
    platform::db::ReadEnum<Adesk::Int16>(filer, m_mergeStyle);
    filer->readInt32(&m_anonymousCount);
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    // The dictionary may already hold entries, as when an undo state is read into it, and the loop
    // only appends.
    m_entries.clear();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcString key;
        AcDbSoftOwnershipId id;
        filer->readString(key);
        filer->readSoftOwnershipId(&id);
        m_entries.push_back({key.str(), id});
    }
    platform::db::ReadPairs(filer, m_kept);
    return filer->filerStatus();
}

// An entry's key in 3 comes before its object, in 360 where the dictionary owns its objects
// hard and in 350 otherwise; only the entries whose objects are there are written.
const platform::db::DxfObjectKind<AcDbDictionary>& AcDbDictionary::dxfKind() {
    using D = AcDbDictionary;
    using Custom = platform::db::DxfField<D>::Custom;
    // No writer, because the row for the key writes both key and id, which keeps each pair
    // together.
    constexpr Custom kEntryObject{
        nullptr, +[](AcDbDxfFiler*, const resbuf& item, D& dictionary) {
            const AcDbObjectId id = platform::db::NameToId(item.resval.rlname);
            // The key's reader leaves an entry with a null id, and this fills it. An id with no
            // such entry waiting gets one of its own, so it does not overwrite the id of the entry
            // before.
            if (dictionary.m_entries.empty() || !dictionary.m_entries.back().id.isNull())
                dictionary.m_entries.push_back({L"", id});
            else
                dictionary.m_entries.back().id = id;
        }};
    static constexpr platform::db::DxfField<D> kFields[] = {
        {AcDb::kDxfInt8, &D::m_hardOwner},
        {AcDb::kDxfRenderMode,
         Custom{+[](AcDbDxfFiler* filer, const D& dictionary, AcDb::DxfCode code) {
                    filer->writeInt16(code, static_cast<Adesk::Int16>(dictionary.m_mergeStyle));
                },
                +[](AcDbDxfFiler* filer, const resbuf& item, D& dictionary) {
                    platform::db::TakeEnum(filer, item, dictionary.m_mergeStyle);
                }}},
        {AcDb::kDxfAttributePrompt,
         Custom{+[](AcDbDxfFiler* filer, const D& dictionary, AcDb::DxfCode code) {
                    // Chosen once for the whole list: every id goes out under 360 when the
                    // dictionary owns hard, otherwise under 350. Reading accepts both codes,
                    // whatever the flag says.
                    const auto owner = dictionary.m_hardOwner ? AcDb::kDxfHardOwnershipId
                                                              : AcDb::kDxfSoftOwnershipId;
                    for (const Entry& entry : dictionary.liveEntries()) {
                        filer->writeString(code, entry.key.c_str());
                        filer->writeObjectId(owner, entry.id);
                    }
                },
                +[](AcDbDxfFiler*, const resbuf& item, D& dictionary) {
                    // Opens the entry with a null id, the mark by which the reader of the object
                    // id knows that this key is still waiting.
                    dictionary.m_entries.push_back(
                        {item.resval.rstring != nullptr ? item.resval.rstring : L"", {}});
                }}},
        {AcDb::kDxfSoftOwnershipId, kEntryObject},
        {AcDb::kDxfHardOwnershipId, kEntryObject},
    };
    // The last function empties the list, which the readers above only add to.
    static const platform::db::DxfObjectKind<D> kKind{
        L"AcDbDictionary", kFields, [](D& dictionary) { dictionary.m_entries.clear(); }};
    return kKind;
}

const ACHAR* AcDbDictionaryIterator::name() const {
    // Points into the iterator's own copy of the entries, so it is good while the iterator lives,
    // even if the dictionary changes.
    return done() ? nullptr : m_entries[m_index].key.c_str();
}

AcDbObjectId AcDbDictionaryIterator::objectId() const {
    return done() ? AcDbObjectId::kNull : m_entries[m_index].id;
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object,
                                                    AcDb::OpenMode mode) const {
    object = nullptr;
    if (done()) return Acad::eInvalidIndex;
    // Opens through the id noted when the iterator was made, so an object erased since then can
    // fail to open; the status says so.
    return acdbOpenObject(object, m_entries[m_index].id, mode);
}

bool AcDbDictionaryIterator::next() {
    // Once at the end the index stays there, and further calls keep returning false.
    if (!done()) ++m_index;
    return !done();
}

bool AcDbDictionaryIterator::setPosition(AcDbObjectId id) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id == id) {
            m_index = i;
            return true;
        }
    }
    // When the id is not among the copied entries the position is left where it was.
    return false;
}
