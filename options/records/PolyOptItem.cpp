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
            if (!ApplyEntityOptions(entity, target) || polyline->setPlinegen(plinegen) != Acad::eOk)
                return false;
            return globalWidth <= kLeastWidth ||
                   polyline->setConstantWidth(globalWidth) == Acad::eOk;
        });
}
