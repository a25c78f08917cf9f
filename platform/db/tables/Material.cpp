/*
 * Files a material's name together with the groups it does not interpret, and looks materials up
 * by name. A lookup goes from the database's named-object dictionary to the material dictionary
 * and then to the entry, and gives a null id as soon as a step fails.
 */
#include "platform/db/tables/Material.h"

#include "platform/db/database/Database.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/Dictionary.h"

ACDB_DEFINE_CLASS(AcDbMaterial, AcDbObject, L"MATERIAL")

Acad::ErrorStatus AcDbMaterial::setName(const ACHAR* name) {
    // Refused because FindMaterial relies on names as keys.
    if (name == nullptr || *name == L'\0') return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMaterial::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_name.c_str());
    // The kept groups follow the name, and dwgInFields reads them in that order.
    platform::db::WritePairs(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMaterial::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    AcString name;
    filer->readString(name);
    m_name = name.kwszPtr();
    platform::db::ReadPairs(filer, m_kept);
    return filer->filerStatus();
}

const platform::db::DxfObjectKind<AcDbMaterial>& AcDbMaterial::dxfKind() {
    static constexpr platform::db::DxfField<AcDbMaterial> kFields[] = {
        {AcDb::kDxfText, &AcDbMaterial::m_name}};
    static const platform::db::DxfObjectKind<AcDbMaterial> kKind{L"AcDbMaterial", kFields};
    return kKind;
}

namespace platform::db {

AcDbObjectId FindMaterial(AcDbDatabase* database, const ACHAR* name) {
    if (database == nullptr || name == nullptr) return {};
    const AcDbObjectId named = database->namedObjectsDictionaryId();
    // The id is tested before stub() is followed, so a drawing without this dictionary ends in a
    // null id below.
    const auto* objects = named.isValid() ? AcDbDictionary::cast(named.stub()->object()) : nullptr;
    AcDbObjectId materialsId;
    if (objects == nullptr || objects->getAt(kMaterialDictionary, materialsId) != Acad::eOk)
        return {};
    const auto* materials = AcDbDictionary::cast(materialsId.stub()->object());
    AcDbObjectId id;
    if (materials == nullptr || materials->getAt(name, id) != Acad::eOk) return {};
    // A dictionary can hold other kinds of object, so an entry that is not a material counts as
    // not found.
    return AcDbMaterial::cast(id.stub()->object()) != nullptr ? id : AcDbObjectId();
}

std::wstring_view MaterialName(const AcDbObjectId& id) {
    if (!id.isValid()) return {};
    // An id of another object type gives an empty view, just as a null id does.
    const auto* material = AcDbMaterial::cast(id.stub()->object());
    return material != nullptr ? std::wstring_view(material->name()) : std::wstring_view();
}

}  // namespace platform::db
