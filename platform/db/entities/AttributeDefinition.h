#pragma once
// An attribute definition of a block: the tag, prompt and default text from which each
// reference of the block gets its attribute.

#include <string>

#include "platform/db/entities/imp/AttributeText.h"

class AcDbAttributeDefinition : public platform::db::AttributeText {
    ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);

public:
    AcDbAttributeDefinition() = default;
    AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                            const ACHAR* prompt = L"", AcDbObjectId style = AcDbObjectId::kNull);

    // A copy that the caller releases with acutDelString.
    ACHAR* prompt() const;
    const ACHAR* promptConst() const { return m_prompt.c_str(); }
    Acad::ErrorStatus setPrompt(const ACHAR* prompt);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    const ACHAR* dxfSubclass() const override { return L"AcDbAttributeDefinition"; }
    Adesk::Int16 dxfMultilineType() const override { return 4; }
    void dxfOutLeadingGroups(AcDbDxfFiler* filer) const override;
    bool dxfInOwnGroup(const resbuf& item) override;

private:
    std::wstring m_prompt;
};
