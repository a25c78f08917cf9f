/*
 * A path is judged by whether WireOf can build a wire from it; the wire is dropped.
 */
#include "platform/solids/SweepOptions.h"

#include "platform/solids/imp/ProfileShapes.h"

Acad::ErrorStatus AcDbSweepOptions::checkPathCurve(AcDbEntity* path) const {
    if (path == nullptr) return Acad::eNullEntityPointer;
    return platform::solids::WireOf(*path) ? Acad::eOk : Acad::eInvalidInput;
}
