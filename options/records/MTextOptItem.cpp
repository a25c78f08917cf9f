/*
 * Reads, writes and applies the options of multiline text. ToString and FromString run the same
 * DescribeMText list, so one field order and one set of keys serve both ways. ApplyOptions checks
 * the kind and leaves the real work to ApplyMTextOptions, which stops at the first refused step.
 */
#include "options/records/MTextOptItem.h"

#include "common/text/MathDefs.h"
#include "options/text/FieldText.h"
#include "options/records/TextStyleOption.h"
#include "platform/db/entities/MText.h"

namespace {

// Below this a height is taken for none.
constexpr double kLeastHeight = 0.1;

}  // namespace

void CMTextOptItem::Clear() { *this = CMTextOptItem(); }

CString CMTextOptItem::ToString() const {
    return options::WriteFields([this](auto& fields) { DescribeMText(*this, fields); });
}

void CMTextOptItem::FromString(const CString& text) {
    options::ReadFields(text, [this](auto& fields) { DescribeMText(*this, fields); });
}

bool CMTextOptItem::GetTextStyleId(AcDbObjectId& id, AcDbDatabase* database) const {
    return options::FindOrCreateTextStyle({styleName, fontName, height, widthFactor, oblique,
                                           styleFlags, styleIsShape, styleIsVertical},
                                          id, database);
}

bool CMTextOptItem::ApplyOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    return ApplyRestoring(entity, database, AcDbMText::cast(entity) != nullptr,
                          [&](AcDbDatabase* target) { return ApplyMTextOptions(entity, target); });
}

bool CMTextOptItem::ApplyMTextOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    AcDbMText* text = AcDbMText::cast(entity);
    if (!ApplyEntityOptions(entity, database)) return false;
    AcDbObjectId style;
    if (!GetTextStyleId(style, database) || text->setTextStyle(style) != Acad::eOk) return false;
    // The test is strict: 0.1 itself leaves the text's height alone, 0.11 is set.
    if (height > kLeastHeight && text->setTextHeight(height) != Acad::eOk) return false;
    // The stored attachment is a plain int, so a value outside the enum, such as 12, has to be
    // refused by setAttachment.
    if (text->setRotation(cmnMathDefs::degreesToRadiands(rotation)) != Acad::eOk ||
        text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment)) != Acad::eOk ||
        text->setBackgroundFill(backgroundFill) != Acad::eOk)
        return false;
    // Without a fill the text's mask colour and scale stay as they are.
    if (!backgroundFill) return true;
    return text->setUseBackgroundColor(true) == Acad::eOk &&
           text->setBackgroundScaleFactor(backgroundScale) == Acad::eOk;
}
