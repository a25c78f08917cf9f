/*
 * Builds block attributes, either from given values or from a definition. The copy from a
 * definition takes the entity properties first and the text parts next, and applies the block
 * transform last, because it has to move what was just copied.
 */
#include "platform/db/entities/Attribute.h"

#include "platform/db/entities/AttributeDefinition.h"

ACDB_DEFINE_CLASS(AcDbAttribute, AcDbText, L"ATTRIB")

AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                             AcDbObjectId style) {
    setPosition(position);
    setAlignmentPoint(position);
    setTextString(text != nullptr ? text : L"");
    setTag(tag != nullptr ? tag : L"");
    if (!style.isNull()) setTextStyle(style);
}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blockTransform) {
    if (definition == nullptr) return Acad::eNullEntityPointer;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = setPropertiesFrom(definition); es != Acad::eOk) return es;
    // A failure here returns with the properties from the step above already taken, so the
    // attribute may be left half set.
    if (const Acad::ErrorStatus es = copyAttributeText(*definition); es != Acad::eOk) return es;
    return transformBy(blockTransform);
}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcGeMatrix3d& blockTransform) {
    return transformBy(blockTransform);
}
