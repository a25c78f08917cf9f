#pragma once
// An attribute of a block reference: a tagged text that the reference owns, made from one
// of its block's attribute definitions.

#include "platform/db/entities/imp/AttributeText.h"

class AcDbAttributeDefinition;

class AcDbAttribute : public platform::db::AttributeText {
    ACRX_DECLARE_MEMBERS(AcDbAttribute);

public:
    AcDbAttribute() = default;
    AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                  AcDbObjectId style = AcDbObjectId::kNull);

    // Tag, default text, flags, text and entity properties from the definition, placed by
    // the reference's block transform.
    Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                            const AcGeMatrix3d& blockTransform);
    // Moves the attribute with its reference by the transform.
    Acad::ErrorStatus setAttributeFromBlock(const AcGeMatrix3d& blockTransform);

protected:
    const ACHAR* dxfSubclass() const override { return L"AcDbAttribute"; }
    Adesk::Int16 dxfMultilineType() const override { return 2; }
};
