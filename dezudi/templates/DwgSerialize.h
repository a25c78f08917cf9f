#pragma once
// The drawing's own copy of the cellar templates: the template document as text in one node
// under "KEST_DATA" / "DEZUDI_TEMPLATES" of the named objects dictionary.

#include "dezudi/templates/TemplateHolder.h"
#include "platform/db/objects/Object.h"

class AcDbDatabase;

namespace dezudi {

inline const CString DezudiDataDictionaryKey = L"KEST_DATA";
inline const CString DezudiTemplatesKey = L"DEZUDI_TEMPLATES";

class CDezudiDwgNode : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(CDezudiDwgNode);

    // Counts above this are not read: no template document comes near it.
    static constexpr Adesk::Int32 kMaxBytes = 10000000;

    CString GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    CString m_text;
};

class CDezudiDwgSerialize {
public:
    // Adds the drawing's templates and layers; the working drawing when none is given.
    static bool Load(CDezudiTemplateHolder& holder, AcDbDatabase* database = nullptr);
    // The drawing's node is replaced only once the new one is built.
    static bool Save(CDezudiTemplateHolder& holder, AcDbDatabase* database = nullptr);
    static Acad::ErrorStatus CopyHolders(AcDbDatabase* source, AcDbDatabase* destination,
                                         bool overwrite);
    // One template for each name of the first, the second's where it has the name.
    static void MergeHolders(CDezudiTemplateHolder& first, CDezudiTemplateHolder& second,
                             CDezudiTemplateHolder& result);
};

}  // namespace dezudi
