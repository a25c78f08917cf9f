/*
 * Applies layer, colour and pattern options to a hatch. Kind and numbers are checked up front,
 * then the common options go first and the pattern's name, scale and angle follow, the first
 * refusal ending the run.
 */
#include "options/records/HatchOptItem.h"

#include <cmath>

#include "common/text/MathDefs.h"
#include "platform/db/entities/Hatch.h"

void CHatchOptItem::VisitFields(options::FieldVisitor& fields) {
    CEntOptItem::VisitFields(fields);
    fields(L"pattern-name", patternName);
    fields(L"pattern-scale", patternScale);
    fields(L"pattern-angle", patternAngle);
}

bool CHatchOptItem::ApplyOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    AcDbHatch* hatch = AcDbHatch::cast(entity);
    // A scale of -1, NaN or infinity is refused here, while 0 passes and is skipped below.
    const bool ofKind = hatch != nullptr && std::isfinite(patternAngle) &&
                        std::isfinite(patternScale) && patternScale >= 0.0;
    const double angle = cmnMathDefs::degreesToRadiands(patternAngle);
    return ApplyRestoring(entity, database, ofKind, [&](AcDbDatabase* target) {
        if (!ApplyEntityOptions(entity, target)) return false;
        if (!patternName.IsEmpty() &&
            hatch->setPattern(AcDbHatch::kPreDefined, patternName.GetString()) != Acad::eOk)
            return false;
        if (patternScale > 0.0 && hatch->setPatternScale(patternScale) != Acad::eOk) return false;
        return hatch->setPatternAngle(angle) == Acad::eOk;
    });
}
