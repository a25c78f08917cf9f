#pragma once
// The options of polylines: the entity options, a constant width and the line type's
// generation along the whole polyline.

#include "options/records/EntOptItem.h"

class CPolyOptItem : public CEntOptItem {
public:
    void Clear() override;
    void VisitFields(options::FieldVisitor& fields) override;
    // For a polyline only; a width of no more than 1e-6 leaves the widths as they are.
    bool ApplyOptions(AcDbEntity* entity, AcDbDatabase* database = nullptr) const override;

    double globalWidth = 0.0;
    bool plinegen = true;
};
