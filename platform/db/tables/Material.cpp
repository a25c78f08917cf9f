#include "platform/db/tables/Material.h"

#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/Dictionary.h"

ACDB_DEFINE_CLASS(AcDbMaterial, AcDbObject, L"MATERIAL")

Acad::ErrorStatus AcDbMaterial::setName(const ACHAR* name) {
    if (name == nullptr || *name == L'\0') return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMaterial::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_name.c_str());
    return platform::db::WriteGroups(filer, m_groups);
}

Acad::ErrorStatus AcDbMaterial::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    AcString name;
    filer->readString(name);
    m_name = name.kwszPtr();
    return platform::db::ReadGroups(filer, m_groups);
}

Acad::ErrorStatus AcDbMaterial::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbMaterial");
    filer->writeString(AcDb::kDxfText, m_name.c_str());
    return platform::db::WriteDxfGroups(filer, m_groups);
}

Acad::ErrorStatus AcDbMaterial::dxfInFields(AcDbDxfFiler* filer) {
    AcDbObject::dxfInFields(filer);
    filer->atSubclassData(L"AcDbMaterial");
    m_groups.clear();
    // The name is the first text; whatever else stands below extended data is kept.
    bool named = false;
    resbuf item;
    while (!filer->atEndOfObject() && !filer->atExtendedData()) {
        if (filer->readItem(&item) != Acad::eOk) return filer->filerStatus();
        if (!named && item.restype == AcDb::kDxfText) {
            m_name = item.resval.rstring;
            named = true;
            continue;
        }
        platform::db::GroupValue group;
        if (platform::db::FromResBuf(item, group)) m_groups.push_back(std::move(group));
    }
    return filer->filerStatus();
}

namespace platform::db {

AcDbObjectId FindMaterial(AcDbDatabase* database, const ACHAR* name) {
    if (database == nullptr || name == nullptr) return {};
    const AcDbObjectId named = database->namedObjectsDictionaryId();
    const auto* objects = named.isValid() ? AcDbDictionary::cast(named.stub()->object()) : nullptr;
    AcDbObjectId materialsId;
    if (objects == nullptr || objects->getAt(kMaterialDictionary, materialsId) != Acad::eOk)
        return {};
    const auto* materials = AcDbDictionary::cast(materialsId.stub()->object());
    AcDbObjectId id;
    if (materials == nullptr || materials->getAt(name, id) != Acad::eOk) return {};
    return AcDbMaterial::cast(id.stub()->object()) != nullptr ? id : AcDbObjectId();
}

std::wstring_view MaterialName(const AcDbObjectId& id) {
    if (!id.isValid()) return {};
    const auto* material = AcDbMaterial::cast(id.stub()->object());
    return material != nullptr ? std::wstring_view(material->name()) : std::wstring_view();
}

}  // namespace platform::db
