#include "options/records/PolyOptItem.h"

#include "options/text/FieldText.h"
#include "platform/db/entities/Polyline.h"

namespace {

constexpr double kLeastWidth = 1e-6;

}  // namespace

template <class Self, class Fields>
void CPolyOptItem::Describe(Self& self, Fields& fields) {
    DescribeEntity(self, fields);
    fields(L"poly-global-width", self.globalWidth, options::RealForm::kPoint);
    fields(L"plinegen", self.plinegen);
}

void CPolyOptItem::Clear() { *this = CPolyOptItem(); }

CString CPolyOptItem::ToString() const {
    return options::WriteFields([this](auto& fields) { Describe(*this, fields); });
}

void CPolyOptItem::FromString(const CString& text) {
    options::ReadFields(text, [this](auto& fields) { Describe(*this, fields); });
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
