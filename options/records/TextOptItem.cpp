/*
 * Moves text options three ways: to and from a string, out of an attribute and onto a text. Both
 * string methods share DescribeText, so the keys are the same for reading and writing.
 * ApplyOptions checks the kind, then ApplyTextOptions sets the common options, alignment, style,
 * height, rotation, width factor and slant, ending at the first refusal. Angles are degrees in the
 * record and radians on the entity.
 */
#include "options/records/TextOptItem.h"

#include "common/text/MathDefs.h"
#include "options/text/FieldText.h"
#include "options/records/TextStyleOption.h"
#include "platform/db/entities/Attribute.h"

namespace {

// Below this a height is taken for none.
constexpr double kLeastHeight = 0.1;

}  // namespace

void CTextOptItem::Clear() { *this = CTextOptItem(); }

CString CTextOptItem::ToString() const {
    return options::WriteFields([this](auto& fields) { DescribeText(*this, fields); });
}

void CTextOptItem::FromString(const CString& text) {
    options::ReadFields(text, [this](auto& fields) { DescribeText(*this, fields); });
}

bool CTextOptItem::GetTextStyleId(AcDbObjectId& id, AcDbDatabase* database) const {
    // The list fills TextStyleRequest by position, so its order must follow that struct.
    return options::FindOrCreateTextStyle({styleName, fontName, height, widthFactor, oblique,
                                           styleFlags, styleIsShape, styleIsVertical},
                                          id, database);
}

// The style flags, shape and vertical settings are not read, so they keep what the record held
// before.
bool CTextOptItem::LoadByObject(AcDbAttribute* attribute) {
    if (attribute == nullptr) return false;
    layer = attribute->layer().kwszPtr();
    linetype = attribute->linetype().kwszPtr();
    linetypeScale = attribute->linetypeScale();
    color = attribute->colorIndex();
    lineWeight = attribute->lineWeight();
    // A style that cannot be opened leaves both names empty, and GetTextStyleId then returns
    // false.
    options::DescribeTextStyle(attribute->textStyle(), styleName, fontName);
    height = attribute->height();
    rotation = cmnMathDefs::radiandToDegrees(attribute->rotation());
    widthFactor = attribute->widthFactor();
    oblique = cmnMathDefs::radiandToDegrees(attribute->oblique());
    alignHorz = attribute->horizontalMode();
    alignVert = attribute->verticalMode();
    return true;
}

bool CTextOptItem::ApplyOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    return ApplyRestoring(entity, database, AcDbText::cast(entity) != nullptr,
                          [&](AcDbDatabase* target) { return ApplyTextOptions(entity, target); });
}

bool CTextOptItem::ApplyTextOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    // Null for any other kind; ApplyOptions has done the same cast beforehand and passes the
    // outcome on.
    AcDbText* text = AcDbText::cast(entity);
    if (!ApplyEntityOptions(entity, database)) return false;
    if (text->setHorizontalMode(static_cast<AcDb::TextHorzMode>(alignHorz)) != Acad::eOk ||
        text->setVerticalMode(static_cast<AcDb::TextVertMode>(alignVert)) != Acad::eOk)
        return false;
    AcDbObjectId style;
    if (!GetTextStyleId(style, database) || text->setTextStyle(style) != Acad::eOk) return false;
    if (height > kLeastHeight && text->setHeight(height) != Acad::eOk) return false;
    return text->setRotation(cmnMathDefs::degreesToRadiands(rotation)) == Acad::eOk &&
           text->setWidthFactor(widthFactor) == Acad::eOk &&
           text->setOblique(cmnMathDefs::degreesToRadiands(oblique)) == Acad::eOk;
}
