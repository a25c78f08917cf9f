/*
 * Adds a prompt to the shared attribute text and carries it through DWG and DXF. For DWG the class
 * extends the base's filing; for DXF it overrides two hooks that deal with the one prompt group.
 */
#include "platform/db/entities/AttributeDefinition.h"

#include "platform/db/objects/SetField.h"

ACDB_DEFINE_CLASS(AcDbAttributeDefinition, AcDbText, L"ATTDEF")

AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text,
                                                 const ACHAR* tag, const ACHAR* prompt,
                                                 AcDbObjectId style)
    : m_prompt(prompt != nullptr ? prompt : L"") {
    setPosition(position);
    setAlignmentPoint(position);
    setTextString(text != nullptr ? text : L"");
    setTag(tag != nullptr ? tag : L"");
    if (!style.isNull()) setTextStyle(style);
}

ACHAR* AcDbAttributeDefinition::prompt() const {
    ACHAR* copy = nullptr;
    acutNewString(m_prompt.c_str(), copy);
    return copy;
}

Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const ACHAR* prompt) {
    // Null is refused here, while the constructor turns it into an empty prompt.
    if (prompt == nullptr) return Acad::eInvalidInput;
    return platform::db::SetField(*this, m_prompt, std::wstring(prompt));
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgOutFields(AcDbDwgFiler* filer) const {
    AttributeText::dwgOutFields(filer);
    // The prompt follows the base fields, and dwgInFields has to read in this same order.
    filer->writeString(m_prompt.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgInFields(AcDbDwgFiler* filer) {
    AttributeText::dwgInFields(filer);
    AcString prompt;
    filer->readString(prompt);
    m_prompt = prompt.str();
    return filer->filerStatus();
}

void AcDbAttributeDefinition::dxfOutLeadingGroups(AcDbDxfFiler* filer) const {
    filer->writeString(AcDb::kDxfAttributePrompt, m_prompt.c_str());
}

bool AcDbAttributeDefinition::dxfInOwnGroup(const resbuf& item) {
    // False hands the group back as not this class's; true claims it.
    if (item.restype != AcDb::kDxfAttributePrompt) return false;
    m_prompt = item.resval.rstring;
    return true;
}
