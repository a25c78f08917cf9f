#pragma once
// The options of hatches: layer and colour, and the pattern by name, scale and angle.

#include "options/records/EntOptItem.h"

class CHatchOptItem : public CEntOptItem {
public:
    void VisitFields(options::FieldVisitor& fields) override;
    // The drawing layer has no hatch entity yet, so every entity is refused; the record
    // still travels through the options.
    bool ApplyOptions(AcDbEntity* entity, AcDbDatabase* database = nullptr) const override;

    CString patternName;
    double patternScale = 0.0;
    // Degrees.
    double patternAngle = 0.0;
};
