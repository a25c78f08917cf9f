#pragma once
// The view of a viewport as its camera defines it: eye coordinates have their origin at
// the target, Z along the direction towards the viewer, and the twist turns the picture
// counter-clockwise on the screen.

#include "platform/gi/AcGi.h"

namespace platform::gi {

class ViewportView : public AcGiViewport {
public:
    ViewportView() = default;
    ViewportView(const AcGePoint3d& target, const AcGeVector3d& direction, double twist);

    void getModelToEyeTransform(AcGeMatrix3d& matrix) const override;
    void getEyeToModelTransform(AcGeMatrix3d& matrix) const override;

private:
    AcGeMatrix3d m_eyeToModel;
};

}  // namespace platform::gi
