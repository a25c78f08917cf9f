#include "bom/construction/placement/DeviceJigs.h"

#include <cmath>

#include "platform/db/database/HostServices.h"
#include "platform/ed/CurrentUcs.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/common/EcsTransforms.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/jigs/JigSampling.h"

namespace {

constexpr const wchar_t* kPointPrompt = L"\nУкажите точку вставки изделия: ";
constexpr const wchar_t* kAnglePrompt = L"\nУкажите угол поворота <%.2f>:\t";
constexpr double kAngleChange = 1e-6;
constexpr auto kPlaneControls = static_cast<AcEdJig::UserInputControls>(
    AcEdJig::kAccept3dCoordinates | AcEdJig::kNullResponseAccepted);
// The point controls with the Z direction kept out of ortho.
constexpr auto kAxisControls =
    static_cast<AcEdJig::UserInputControls>(AcEdJig::kNoOrthoZ | kPlaneControls);

// Enter leaves the turn at 0; a change too small to see is none.
AcEdJig::DragStatus SampleAngle(AcEdJig& jig, double& angle, const AcGePoint3d& base) {
    double sampled = angle;
    const AcEdJig::DragStatus status = jig.acquireAngle(sampled, base);
    if (status == AcEdJig::kCancel) return AcEdJig::kCancel;
    if (status == AcEdJig::kNull) {
        angle = 0.0;
        return AcEdJig::kNormal;
    }
    if (std::fabs(sampled - angle) < kAngleChange) return AcEdJig::kNoChange;
    angle = sampled;
    return status;
}

}  // namespace

CDeviceJig::CDeviceJig(AcDbBlockReference* reference)
    : CBlockRefJig(reference), m_rotationOnly(false) {}

CDeviceJig::CDeviceJig(AcDbBlockReference* reference, const AcGePoint3d& point)
    : CBlockRefJig(reference), m_rotationOnly(true) {
    m_ptStart = m_ptCurrent = m_ptPrevious = point;
}

AcDbBlockReference* CDeviceJig::Drag(AcGePoint3d& point) {
    if (m_pBlockRef == nullptr) return nullptr;
    cmnTransformFuncs::transformToWcs(m_pBlockRef,
                                      acdbHostApplicationServices()->workingDatabase());
    const bool askedPoint = !m_rotationOnly;
    if (askedPoint) {
        if (dispPrompt() == nullptr) setDispPrompt(kPointPrompt);
        const DragStatus picked = drag();
        m_rotationOnly = true;
        if (picked != kNormal) return nullptr;
        point = m_ptCurrent;
    }
    m_ptPrevious = point;
    if (askedPoint || dispPrompt() == nullptr) setDispPrompt(kAnglePrompt, m_angle);
    if (drag() != kNormal) return nullptr;
    m_ptStart = cmnTransformFuncs::ucsToWcs(m_ptStart);
    cmnAcadDB::updateBlockRefAttributes(m_ptStart, m_pBlockRef);
    return m_pBlockRef;
}

AcEdJig::DragStatus CDeviceJig::sampler() {
    if (m_pBlockRef == nullptr) return kCancel;
    setUserInputControls(kPlaneControls);
    if (m_rotationOnly) return SampleAngle(*this, m_angle, m_ptPrevious);
    return cmnJigs::SamplePoint(*this, m_ptCurrent, m_ptPrevious);
}

Adesk::Boolean CDeviceJig::update() {
    const Acad::ErrorStatus status =
        m_rotationOnly ? m_pBlockRef->setRotation(m_angle - cmnTransformFuncs::getHorizRotation())
                       : m_pBlockRef->setPosition(m_ptCurrent);
    return status == Acad::eOk ? Adesk::kTrue : Adesk::kFalse;
}

CDeviceJig3D::CDeviceJig3D(AcDbBlockReference* reference, const AcGePoint3d& point,
                           const AcGeMatrix3d& coordinateSystem, double scale)
    : CBlockRefJig(reference), m_coordinateSystem(coordinateSystem), m_scale(scale) {
    m_ptStart = m_ptCurrent = m_ptPrevious = point;
}

AcDbBlockReference* CDeviceJig3D::Drag(AcGePoint3d& point) {
    if (m_pBlockRef == nullptr) return nullptr;
    AcGeMatrix3d kept;
    acedGetCurrentUCS(kept);
    acedSetCurrentUCS(m_coordinateSystem);
    m_ptPrevious = point;
    if (dispPrompt() == nullptr) setDispPrompt(kAnglePrompt, m_angle);
    const DragStatus status = drag();
    acedSetCurrentUCS(kept);
    return status == kNormal ? m_pBlockRef : nullptr;
}

AcEdJig::DragStatus CDeviceJig3D::sampler() {
    if (m_pBlockRef == nullptr) return kCancel;
    setUserInputControls(kAxisControls);
    return SampleAngle(*this, m_angle, m_ptPrevious);
}

// The block's X runs against the connection, its Y and Z turn about it.
Adesk::Boolean CDeviceJig3D::update() {
    AcGePoint3d origin;
    AcGeVector3d x;
    AcGeVector3d y;
    AcGeVector3d z;
    m_coordinateSystem.getCoordSystem(origin, x, y, z);
    x.rotateBy(-m_angle, z);
    y.rotateBy(-m_angle, z);
    AcGeMatrix3d transform;
    transform.setCoordSystem(origin, -z, x, y);
    if (m_pBlockRef->setBlockTransform(transform) != Acad::eOk) return Adesk::kFalse;
    return m_pBlockRef->setScaleFactors(m_scale) == Acad::eOk ? Adesk::kTrue : Adesk::kFalse;
}
