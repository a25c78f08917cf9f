#pragma once
// The drawing object that carries a drawing's device catalogue: one XML text, filed as a
// byte count and its UTF-16LE units with a closing zero unit.

#include "platform/base/strings/CString.h"
#include "platform/db/objects/Object.h"

class CMarkup;

class CDeviceDwgNode : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(CDeviceDwgNode);

    CDeviceDwgNode() = default;
    ~CDeviceDwgNode() override = default;

    void SetXml(const CMarkup& document);
    void SetXml(CString text);
    CString GetXml() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // A stored byte count above this leaves the text as it was.
    static constexpr Adesk::Int32 kMaxByteCount = 10'000'000;

private:
    CString m_xml;
};
