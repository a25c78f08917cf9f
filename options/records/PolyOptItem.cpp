/*
 * Applies the common options, the line type generation flag and a constant width to a polyline.
 * Flag and width are each compared with the polyline's own value first and set only where they
 * differ.
 */
#include "options/records/PolyOptItem.h"

#include "platform/db/entities/Polyline.h"

namespace {

constexpr double kLeastWidth = 1e-6;

}  // namespace

void CPolyOptItem::Clear() { *this = CPolyOptItem(); }

void CPolyOptItem::VisitFields(options::FieldVisitor& fields) {
    CEntOptItem::VisitFields(fields);
    fields(L"poly-global-width", globalWidth, options::RealForm::kPoint);
    fields(L"plinegen", plinegen);
}

bool CPolyOptItem::ApplyOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    return ApplyRestoring(
        entity, database, AcDbPolyline::cast(entity) != nullptr, [&](AcDbDatabase* target) {
            AcDbPolyline* polyline = AcDbPolyline::cast(entity);
            if (!ApplyEntityOptions(entity, target)) return false;
            // What the polyline holds is not set again, so one that holds every option is
            // left unchanged.
            if (polyline->hasPlinegen() != plinegen && polyline->setPlinegen(plinegen) != Acad::eOk)
                return false;
            double width = 0.0;
            // Three ways to succeed, tried in order: a width of 0 is ignored, a constant width
            // already equal is kept, and otherwise setConstantWidth decides.
            return globalWidth <= kLeastWidth ||
                   (polyline->getConstantWidth(width) == Acad::eOk && width == globalWidth) ||
                   polyline->setConstantWidth(globalWidth) == Acad::eOk;
        });
}
