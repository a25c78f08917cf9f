#pragma once
// The options of multiline texts: the entity options, the text style and the font it is
// made from, height, rotation, attachment and the background mask.

#include "options/records/EntOptItem.h"

class CMTextOptItem : public CEntOptItem {
public:
    void Clear() override;
    CString ToString() const override;
    void FromString(const CString& text) override;
    // For a multiline text only. The height is put as it stands, in drawing units.
    bool ApplyOptions(AcDbEntity* entity, AcDbDatabase* database = nullptr) const override;

    // As for single-line texts.
    bool GetTextStyleId(AcDbObjectId& id, AcDbDatabase* database = nullptr) const;

    CString styleName = L"Standard";
    CString fontName = L"ISOCPEUR";
    double height = 2.5;
    // Degrees.
    double rotation = 0.0;
    // Degrees.
    double oblique = 0.0;
    int styleFlags = 0;
    bool styleIsShape = false;
    bool styleIsVertical = false;
    double widthFactor = 1.0;
    // AcDbMText::AttachmentPoint.
    int attachment = 4;
    bool backgroundFill = false;
    double backgroundScale = 1.0;

protected:
    template <class Self, class Fields>
    static void DescribeMText(Self& self, Fields& fields);
    bool ApplyMTextOptions(AcDbEntity* entity, AcDbDatabase* database) const;
};

template <class Self, class Fields>
void CMTextOptItem::DescribeMText(Self& self, Fields& fields) {
    DescribeEntity(self, fields);
    fields(L"style-name", self.styleName);
    fields(L"font-name", self.fontName);
    fields(L"font-height", self.height);
    fields(L"font-rotation", self.rotation);
    fields(L"font-oblique", self.oblique);
    fields(L"style-flags", self.styleFlags);
    fields(L"style-is-shape", self.styleIsShape);
    fields(L"style-is-vertical", self.styleIsVertical);
    fields(L"font-width-factor", self.widthFactor);
    fields(L"font-align", self.attachment);
    fields(L"background-fill", self.backgroundFill);
    fields(L"background-scale", self.backgroundScale);
}
