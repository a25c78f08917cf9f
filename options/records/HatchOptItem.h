#pragma once
// The options of hatches: layer and colour, and the pattern by name, scale and angle.

#include "options/records/EntOptItem.h"

class CHatchOptItem : public CEntOptItem {
public:
    void VisitFields(options::FieldVisitor& fields) override;
    // Hatches only. An empty pattern name keeps the hatch's pattern, a scale of 0 its scale.
    bool ApplyOptions(AcDbEntity* entity, AcDbDatabase* database = nullptr) const override;

    CString patternName;
    double patternScale = 0.0;
    // Degrees.
    double patternAngle = 0.0;
};
