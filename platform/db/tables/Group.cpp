/*
 * Keeps an ordered list of entity ids and links each member back to the group by a persistent
 * reactor. Appending, removing and erasing go through TellMember, which keeps the members' side of
 * the link in step with the list. Erased entities stay in the list and are passed over when
 * members are counted or listed. The group's name is not stored in it but looked up in the
 * dictionary that owns it.
 */
#include "platform/db/tables/Group.h"

#include <algorithm>

#include "platform/db/entities/Entity.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/Open.h"
#include "platform/db/objects/SetField.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/KeptIds.h"
#include "platform/db/tables/Dictionary.h"

ACDB_DEFINE_CLASS(AcDbGroup, AcDbObject, L"GROUP")

namespace {

// Tells a member that the group holds it, or no longer does. A member the caller has open
// for write already is changed in place.
Acad::ErrorStatus TellMember(const AcDbObjectId& member, const AcDbObjectId& group, bool holds) {
    // The id must be valid, since its stub is used at once. An object not in memory, or not open
    // for write, is opened here through acdbOpenObject.
    AcDbObject* object = member.stub()->hasObject() ? member.stub()->object() : nullptr;
    const bool openHere = object == nullptr || !object->isWriteEnabled();
    if (openHere) {
        if (const Acad::ErrorStatus es = acdbOpenObject(object, member, AcDb::kForWrite);
            es != Acad::eOk)
            return es;
    }
    if (holds)
        object->addPersistentReactor(group);
    else
        object->removePersistentReactor(group);
    // Closes only what this function opened; a member that was already open for write stays open
    // for its caller.
    if (openHere) object->close();
    return Acad::eOk;
}

}  // namespace

AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : m_description(description != nullptr ? description : L""), m_selectable(selectable) {}

// Finds the key by the group's own id in the owning dictionary, and gives an empty string when
// there is no such owner or entry. The text is held in m_name, so the returned pointer lasts only
// until the next call or the end of the group.
const ACHAR* AcDbGroup::name() const {
    m_name.clear();
    const AcDbObjectId owner = ownerId();
    if (owner.isValid() && owner.stub()->hasObject())
        if (const auto* dictionary = AcDbDictionary::cast(owner.stub()->object())) {
            AcString key;
            if (dictionary->nameAt(objectId(), key) == Acad::eOk) m_name = key.str();
        }
    return m_name.c_str();
}

// A null description is stored as an empty one.
Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR* description) {
    return platform::db::SetField(*this, m_description,
                                  std::wstring(description != nullptr ? description : L""));
}

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable) {
    return platform::db::SetField(*this, m_selectable, selectable);
}

// Compares ids only, so a member that has been erased still counts as held here, although
// numEntities leaves it out.
bool AcDbGroup::has(const AcDbObjectId& id) const {
    return std::find(m_entities.begin(), m_entities.end(), id) != m_entities.end();
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    if (database() == nullptr) return Acad::eNotInDatabase;
    // The order matters: the stub and its object are touched only after the id is known to be
    // valid and to have an object.
    if (!id.isValid() || id.isErased() || !id.stub()->hasObject() ||
        !id.stub()->object()->isKindOf(AcDbEntity::desc()))
        return Acad::eInvalidInput;
    if (id.database() != database()) return Acad::eWrongDatabase;
    if (has(id)) return Acad::eDuplicateKey;
    // The member is told before the list grows, so when it cannot be opened the list is unchanged.
    if (const Acad::ErrorStatus es = TellMember(id, objectId(), true); es != Acad::eOk) return es;
    m_entities.push_back(id);
    return Acad::eOk;
}

// Stops at the first failure and keeps what was added before it. If the second of three ids is
// already a member, the first stays added, the third is not tried and eDuplicateKey is returned.
Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i)
        if (const Acad::ErrorStatus es = append(ids[i]); es != Acad::eOk) return es;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    const auto found = std::find(m_entities.begin(), m_entities.end(), id);
    if (found == m_entities.end()) return Acad::eKeyNotFound;
    // The list entry goes first and the result of TellMember is not passed on, so a member that
    // cannot be opened still leaves the group.
    m_entities.erase(found);
    if (id.isValid()) TellMember(id, objectId(), false);
    return Acad::eOk;
}

// Stops at the first id that is not a member; those before it stay removed.
Acad::ErrorStatus AcDbGroup::remove(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i)
        if (const Acad::ErrorStatus es = remove(ids[i]); es != Acad::eOk) return es;
    return Acad::eOk;
}

// Replaces the contents of ids and returns their number: with five members of which two are
// erased, it gives 3. The list itself is not trimmed, so an entity whose erasure is undone appears
// again.
Adesk::UInt32 AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
    ids.removeAll();
    for (const AcDbObjectId& id : m_entities)
        if (id.isValid() && !id.isErased()) ids.append(id);
    return static_cast<Adesk::UInt32>(ids.length());
}

Adesk::UInt32 AcDbGroup::numEntities() const {
    AcDbObjectIdArray ids;
    return allEntityIds(ids);
}

// Erasing the group takes its reactor off the members, and undoing that puts it back, hence the
// negated flag. The list is left alone in both cases because the way back needs it.
Acad::ErrorStatus AcDbGroup::subErase(Adesk::Boolean erasing) {
    for (const AcDbObjectId& id : m_entities)
        if (id.isValid() && !id.isErased()) TellMember(id, objectId(), !erasing);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_description.c_str());
    filer->writeBool(m_selectable);
    // The count must be that of the kept ids, not of m_entities, because dwgInFields reads exactly
    // that many.
    const std::vector<AcDbObjectId> kept = platform::db::KeptIds(filer, m_entities);
    filer->writeUInt32(static_cast<Adesk::UInt32>(kept.size()));
    for (const AcDbObjectId& id : kept) filer->writeHardPointerId(id);
    platform::db::WritePairs(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    AcString description;
    filer->readString(description);
    m_description = description.str();
    filer->readBool(&m_selectable);
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_entities.clear();
    // Also stops when the filer reports an error, so a count larger than the data does not keep
    // the loop going.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardPointerId id;
        filer->readHardPointerId(&id);
        m_entities.push_back(id);
    }
    // The pairs come last on both sides; they start right after the last member id.
    platform::db::ReadPairs(filer, m_kept);
    return filer->filerStatus();
}

// Group 70 says whether the group is unnamed: it is written back named. The entities that are
// gone from the drawing are left out.
const platform::db::DxfObjectKind<AcDbGroup>& AcDbGroup::dxfKind() {
    using G = AcDbGroup;
    using Custom = platform::db::DxfField<G>::Custom;
    static constexpr platform::db::DxfField<G> kFields[] = {
        {AcDb::kDxfXTextString, &G::m_description},
        {AcDb::kDxfInt16, Custom{+[](AcDbDxfFiler* filer, const G&, AcDb::DxfCode code) {
                                     filer->writeInt16(code, 0);
                                 },
                                 nullptr}},
        {71, &G::m_selectable},
        {AcDb::kDxfHardPointerId,
         Custom{+[](AcDbDxfFiler* filer, const G& group, AcDb::DxfCode code) {
                    // Writes one group for each member still present, all with the same code and
                    // in list order.
                    for (const AcDbObjectId& id : group.m_entities)
                        if (id.isValid() && !id.isErased()) filer->writeObjectId(code, id);
                },
                +[](AcDbDxfFiler*, const resbuf& item, G& group) {
                    // Adds one member for each group read, so the order in the file becomes the
                    // order of the list.
                    group.m_entities.push_back(platform::db::NameToId(item.resval.rlname));
                }}},
    };
    // As the reader only appends, the clearing function given here is what empties the list of
    // members from before.
    static const platform::db::DxfObjectKind<G> kKind{L"AcDbGroup", kFields,
                                                      [](G& group) { group.m_entities.clear(); }};
    return kKind;
}
