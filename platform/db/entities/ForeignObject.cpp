#include "platform/db/entities/ForeignObject.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/db/dxf/imp/FlatSubclasses.h"
#include "platform/db/entities/imp/ForeignTransform.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/ids/TypeName.h"

namespace platform::db {

ACDB_DEFINE_CLASS(ForeignObject, AcDbObject, L"")
ACDB_DEFINE_CLASS(ForeignEntity, AcDbEntity, L"")

void ForeignGroups::write(AcDbDwgFiler* filer) const {
    filer->writeString(dxfName.c_str());
    WritePairs(filer, pairs);
}

void ForeignGroups::read(AcDbDwgFiler* filer) {
    AcString text;
    filer->readString(text);
    dxfName = text.str();
    ReadPairs(filer, pairs);
}

namespace {

// The groups every object or entity reads for itself, which a flat object holds among its own.
bool IsCommonGroup(int code) {
    for (const int common : {5, 105, 330, 67, 8, 6, 347, 62, 420, 370, 48, 60, 440})
        if (code == common) return true;
    return false;
}

// The groups of the base class's subclass that it passed over: an entity read without
// subclass markers and written with them holds its own groups there.
DxfPairs PassedOverGroups(const DxfPair* first, const DxfPair* last) {
    const DxfPair* marker = last;
    for (const DxfPair* pair = first; pair < last; ++pair)
        if (pair->code == AcDb::kDxfSubclass) marker = pair;
    DxfPairs passed;
    for (const DxfPair* pair = marker + (marker < last ? 1 : 0); pair < last; ++pair)
        if (!IsCommonGroup(pair->code)) passed.push_back(*pair);
    return passed;
}

// The brace groups of reactors and the extension dictionary, whose pointers the object reads
// for itself before its groups: a flat object keeps what else they held, not them, lest they
// come back a second time on every save.
class OwnBraceGroups {
public:
    // Whether the object took the pair for itself.
    bool taken(const DxfPair& pair) {
        if (pair.code != AcDb::kDxfControlString)
            return (m_group == kReactors && pair.code == AcDb::kDxfSoftPointerId) ||
                   (m_group == kDictionary && pair.code == AcDb::kDxfHardOwnershipId);
        const bool closing = pair.text == "}";
        const bool closesOwn = closing && isOwn();
        m_group = closing ? std::string() : pair.text;
        return closesOwn || isOwn();
    }

private:
    static constexpr const char* kReactors = "{ACAD_REACTORS";
    static constexpr const char* kDictionary = "{ACAD_XDICTIONARY";

    bool isOwn() const { return m_group == kReactors || m_group == kDictionary; }

    std::string m_group;
};

// The members of a foreign entity that announces them (66 = 1), which a SEQEND always closes.
std::unique_ptr<Subentities> AnnouncedMembers() {
    return std::make_unique<Subentities>(ForeignEntity::desc(), Subentities::SequenceEnd::kAlways);
}

}  // namespace

void TakeForeignGroups(AcDbDxfFiler* filer, ForeignGroups& groups, const DxfPair* baseStart) {
    auto* reader = AsPairFiler(filer);
    if (reader == nullptr) return;
    const bool flat = reader->isFlat();
    groups.pairs =
        flat || baseStart == nullptr ? DxfPairs() : PassedOverGroups(baseStart, reader->position());
    if (flat) reader->rewindFiler();
    resbuf item;
    OwnBraceGroups braces;
    while (!filer->atEndOfObject() && !filer->atExtendedData()) {
        const DxfPair* first = reader->position();
        if (filer->readItem(&item) != Acad::eOk) break;
        if (flat && (braces.taken(*first) || IsCommonGroup(first->code))) continue;
        for (const DxfPair* pair = first; pair < reader->position(); ++pair)
            groups.pairs.push_back(*pair);
    }
    if (flat) AddSubclassMarkers(groups.dxfName, groups.pairs);
}

void PutForeignGroups(AcDbDxfFiler* filer, const ForeignGroups& groups) {
    if (!IsFlatWriting(filer)) return PutPairs(filer, groups.pairs);
    // Without markers a group of the common kinds kept in a subclass would read back as the
    // entity's own layer, colour or handle: it stays out, as the entity's kept groups do.
    DxfPairs own;
    std::copy_if(groups.pairs.begin(), groups.pairs.end(), std::back_inserter(own),
                 [](const DxfPair& pair) { return !IsCommonGroup(pair.code); });
    PutPairs(filer, own);
}

Acad::ErrorStatus ForeignObject::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    m_groups.write(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ForeignObject::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    m_groups.read(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ForeignObject::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    PutForeignGroups(filer, m_groups);
    return filer->filerStatus();
}

Acad::ErrorStatus ForeignObject::dxfInFields(AcDbDxfFiler* filer) {
    AcDbObject::dxfInFields(filer);
    TakeForeignGroups(filer, m_groups, nullptr);
    return filer->filerStatus();
}

bool ForeignEntity::announcesMembers() const {
    for (const DxfPair& pair : m_groups.pairs) {
        long long value = 0;
        if (pair.code == 66) return ParseInteger(pair.text, value) && value == 1;
    }
    return false;
}

AcDbObject* ForeignEntity::clone() const {
    auto* copy = static_cast<ForeignEntity*>(AcDbEntity::clone());
    if (copy != nullptr && m_members != nullptr) {
        copy->m_members = AnnouncedMembers();
        m_members->copyInto(*copy->m_members);
    }
    return copy;
}

Acad::ErrorStatus ForeignEntity::subTransformBy(const AcGeMatrix3d& matrix) {
    if (!TransformForeignGroups(m_groups.dxfName, m_groups.pairs, matrix))
        return Acad::eNotApplicable;
    return m_members != nullptr ? m_members->transformBy(matrix) : Acad::eOk;
}

Acad::ErrorStatus ForeignEntity::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    bool found = ForeignGroupsExtents(m_groups.dxfName, m_groups.pairs, extents);
    // A polyface's header holds no point: its vertices bound it.
    if (m_members != nullptr)
        m_members->forEach([&](const AcDbEntity& member) {
            AcDbExtents part;
            if (member.getGeomExtents(part) != Acad::eOk) return;
            extents.addExt(part);
            found = true;
        });
    return found ? Acad::eOk : Acad::eInvalidExtents;
}

void ForeignEntity::ownedObjects(std::vector<AcDbObjectId>& owned) const {
    AcDbEntity::ownedObjects(owned);
    if (m_members != nullptr)
        owned.insert(owned.end(), m_members->ids().begin(), m_members->ids().end());
}

Acad::ErrorStatus ForeignEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    m_groups.write(filer);
    filer->writeBool(m_members != nullptr);
    if (m_members != nullptr) m_members->dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ForeignEntity::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    m_groups.read(filer);
    bool hasMembers = false;
    filer->readBool(&hasMembers);
    if (!hasMembers) {
        m_members.reset();
        return filer->filerStatus();
    }
    if (m_members == nullptr) m_members = AnnouncedMembers();
    m_members->dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ForeignEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    PutForeignGroups(filer, m_groups);
    return filer->filerStatus();
}

Acad::ErrorStatus ForeignEntity::dxfInFields(AcDbDxfFiler* filer) {
    const auto* reader = dynamic_cast<const DxfPairFiler*>(filer);
    const DxfPair* baseStart = reader != nullptr ? reader->position() : nullptr;
    AcDbEntity::dxfInFields(filer);
    TakeForeignGroups(filer, m_groups, baseStart);
    if (announcesMembers() && m_members == nullptr) m_members = AnnouncedMembers();
    return filer->filerStatus();
}

std::wstring DxfTypeName(const AcDbObject& object) {
    std::wstring made;
    return DxfTypeNameText(object, made);
}

const ACHAR* DxfTypeNameText(const AcDbObject& object, std::wstring& made) {
    if (const auto* foreign = ForeignObject::cast(&object))
        return foreign->groups().dxfName.c_str();
    if (const auto* foreign = ForeignEntity::cast(&object))
        return foreign->groups().dxfName.c_str();
    if (const AcRxClass* cls = object.isA()) return cls->dxfName();
    made = DxfTypeNameOf(object);
    return made.c_str();
}

}  // namespace platform::db
