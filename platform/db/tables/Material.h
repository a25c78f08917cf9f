#pragma once
// Materials: named render settings kept in the drawing's material dictionary. The layer knows
// only the name; every other group a material holds is kept as it came.

#include <string>
#include <string_view>

#include "platform/db/tables/imp/ObjectFields.h"

class AcDbDatabase;

class AcDbMaterial : public platform::db::FieldedObject<AcDbMaterial> {
    ACRX_DECLARE_MEMBERS(AcDbMaterial);

public:
    AcDbMaterial() = default;

    const ACHAR* name() const { return m_name.c_str(); }
    Acad::ErrorStatus setName(const ACHAR* name);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    static const platform::db::DxfObjectKind<AcDbMaterial>& dxfKind();

private:
    std::wstring m_name;
};

namespace platform::db {

// The key of the material dictionary in the named-object dictionary.
inline constexpr const ACHAR* kMaterialDictionary = L"ACAD_MATERIAL";

// The material of that name in the drawing's material dictionary, or a null id.
AcDbObjectId FindMaterial(AcDbDatabase* database, const ACHAR* name);
// The material's name, or an empty text; valid while the material lives.
std::wstring_view MaterialName(const AcDbObjectId& id);

}  // namespace platform::db
