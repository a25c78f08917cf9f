#pragma once
// The options of multiline texts: the entity options, the text style and the font it is
// made from, height, rotation, attachment and the background mask.

#include "options/records/EntOptItem.h"

class CMTextOptItem : public CEntOptItem {
public:
    void Clear() override;
    void VisitFields(options::FieldVisitor& fields) override;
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
    bool ApplyMTextOptions(AcDbEntity* entity, AcDbDatabase* database) const;
};
