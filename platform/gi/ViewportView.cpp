#include "platform/gi/ViewportView.h"

#include "platform/db/entities/Ocs.h"

namespace platform::gi {

ViewportView::ViewportView(const AcGePoint3d& target, const AcGeVector3d& direction, double twist) {
    const AcGeVector3d zAxis = direction.normal();
    // A picture turned counter-clockwise puts the screen's X axis clockwise of the frame's.
    const AcGeVector3d xAxis = platform::db::OcsDirection(-twist, zAxis);
    m_eyeToModel.setCoordSystem(target, xAxis, zAxis.crossProduct(xAxis), zAxis);
}

void ViewportView::getModelToEyeTransform(AcGeMatrix3d& matrix) const {
    matrix = m_eyeToModel.inverse();
}

void ViewportView::getEyeToModelTransform(AcGeMatrix3d& matrix) const { matrix = m_eyeToModel; }

}  // namespace platform::gi
