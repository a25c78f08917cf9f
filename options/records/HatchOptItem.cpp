#include "options/records/HatchOptItem.h"

void CHatchOptItem::VisitFields(options::FieldVisitor& fields) {
    CEntOptItem::VisitFields(fields);
    fields(L"pattern-name", patternName);
    fields(L"pattern-scale", patternScale);
    fields(L"pattern-angle", patternAngle);
}

bool CHatchOptItem::ApplyOptions(AcDbEntity*, AcDbDatabase*) const { return false; }
