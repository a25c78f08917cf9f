#include "bom/construction/creators/CreatorBase.h"

#include <cmath>

#include "options/records/DeviceOpt.h"

namespace {

constexpr double kLeastRadius = 1e-6;

}  // namespace

bool CCreateXXX::SetArc(CInstructionContext& context, AcDbArc* arc, const AcGePoint3d& center,
                        const AcGeVector3d& normal, double& radius, double& startAngle,
                        double& endAngle) const {
    // A chord beyond the diameter and the like come here as NaN.
    for (const double value : {center.x, center.y, center.z, normal.x, normal.y, normal.z, radius,
                               startAngle, endAngle}) {
        if (!std::isfinite(value)) return CheckStatus(Acad::eInvalidInput, context);
    }
    return CheckStatus(arc->setCenter(center), context) &&
           CheckStatus(arc->setNormal(normal), context) &&
           (radius <= kLeastRadius || CheckStatus(arc->setRadius(radius), context)) &&
           CheckStatus(arc->setStartAngle(startAngle), context) &&
           CheckStatus(arc->setEndAngle(endAngle), context);
}

bool CCreateXXX::Finish(CMarkup& markup, std::unique_ptr<AcDbEntity> made,
                        std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                        CInstructionContext& context) const {
    CDeviceOpt options = SettingsCopy(settings);
    if (!ApplyOpt(markup, made.get(), options, DeviceLayer(settings), context)) return false;
    entity = std::move(made);
    return true;
}

bool CCreateXXX::FinishArc(CMarkup& markup, const AcGeVector3d& normal,
                           const construct_geometry::ArcShape& shape,
                           std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                           CInstructionContext& context) const {
    auto arc = std::make_unique<AcDbArc>();
    double radius = shape.radius;
    double startAngle = shape.startAngle;
    double endAngle = shape.endAngle;
    return SetArc(context, arc.get(), AcGePoint3d(shape.center.x, shape.center.y, 0), normal,
                  radius, startAngle, endAngle) &&
           Finish(markup, std::move(arc), entity, settings, context);
}
