#include "options/records/TextOptItem.h"

#include "common/text/MathDefs.h"
#include "options/records/TextStyleOption.h"
#include "platform/db/entities/Attribute.h"

namespace {

// Below this a height is taken for none.
constexpr double kLeastHeight = 0.1;

}  // namespace

void CTextOptItem::Clear() { *this = CTextOptItem(); }

void CTextOptItem::VisitFields(options::FieldVisitor& fields) {
    CEntOptItem::VisitFields(fields);
    fields(L"style-name", styleName);
    fields(L"font-name", fontName);
    fields(L"font-height", height);
    fields(L"font-rotation", rotation);
    fields(L"font-width-factor", widthFactor);
    fields(L"font-oblique", oblique);
    fields(L"style-flags", styleFlags);
    fields(L"style-is-shape", styleIsShape);
    fields(L"style-is-vertical", styleIsVertical);
    fields(L"font-align-horz", alignHorz);
    fields(L"font-align-vert", alignVert);
}

bool CTextOptItem::GetTextStyleId(AcDbObjectId& id, AcDbDatabase* database) const {
    return options::FindOrCreateTextStyle({styleName, fontName, height, widthFactor, oblique,
                                           styleFlags, styleIsShape, styleIsVertical},
                                          id, database);
}

bool CTextOptItem::LoadByObject(AcDbAttribute* attribute) {
    if (attribute == nullptr) return false;
    layer = attribute->layer().kwszPtr();
    linetype = attribute->linetype().kwszPtr();
    linetypeScale = attribute->linetypeScale();
    color = attribute->colorIndex();
    lineWeight = attribute->lineWeight();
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
