#pragma once
// The options of single-line texts and attributes: the entity options, the text style and
// the font it is made from, height, rotation, width factor, slant and alignment.

#include "options/records/EntOptItem.h"

class AcDbAttribute;

class CTextOptItem : public CEntOptItem {
public:
    void Clear() override;
    CString ToString() const override;
    void FromString(const CString& text) override;
    // For a text or an attribute only.
    bool ApplyOptions(AcDbEntity* entity, AcDbDatabase* database = nullptr) const override;

    // Takes the options of the attribute; false without one.
    bool LoadByObject(AcDbAttribute* attribute);
    // The style of the record's name in the drawing (null: the working one), made from the
    // record when missing; false for an empty name or when it cannot be made.
    bool GetTextStyleId(AcDbObjectId& id, AcDbDatabase* database = nullptr) const;

    CString styleName = L"Standard";
    CString fontName = L"ISOCPEUR";
    double height = 2.5;
    // Degrees.
    double rotation = 0.0;
    double widthFactor = 1.0;
    // Degrees.
    double oblique = 0.0;
    int styleFlags = 0;
    bool styleIsShape = false;
    bool styleIsVertical = false;
    // AcDb::TextHorzMode and AcDb::TextVertMode.
    int alignHorz = 0;
    int alignVert = 0;

protected:
    template <class Self, class Fields>
    static void DescribeText(Self& self, Fields& fields);
    bool ApplyTextOptions(AcDbEntity* entity, AcDbDatabase* database) const;
};

template <class Self, class Fields>
void CTextOptItem::DescribeText(Self& self, Fields& fields) {
    DescribeEntity(self, fields);
    fields(L"style-name", self.styleName);
    fields(L"font-name", self.fontName);
    fields(L"font-height", self.height);
    fields(L"font-rotation", self.rotation);
    fields(L"font-width-factor", self.widthFactor);
    fields(L"font-oblique", self.oblique);
    fields(L"style-flags", self.styleFlags);
    fields(L"style-is-shape", self.styleIsShape);
    fields(L"style-is-vertical", self.styleIsVertical);
    fields(L"font-align-horz", self.alignHorz);
    fields(L"font-align-vert", self.alignVert);
}
