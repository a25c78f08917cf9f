#pragma once
// The settings of one mark collection. A step, angle, overfall or radius not above zero
// switches that processing off; -1 is the value for off.

#include <map>

#include "platform/ge/Array.h"
#include "platform/ge/CompositeCurve2d.h"
#include "platform/ge/Point2d.h"

namespace dtm {

class CDTMTask {
public:
    using Places = std::map<int, AcArray<AcGePoint2d>>;

    CDTMTask() = default;

    void SetStep(const double& step) { m_step = step; }
    double GetStep() const { return m_step; }
    // Radians.
    void SetAngle(const double& angle) { m_angle = angle; }
    double GetAngel() const { return m_angle; }
    void SetOverfall(const double& overfall) { m_overfall = overfall; }
    double GetOverfall() const { return m_overfall; }
    void SetSensitiveRadius(const double& radius) { m_radius = radius; }
    double GetRadius() const { return m_radius; }
    // The mark kinds the sensitive radius may replace.
    void SetBitNotRemove(int bits) { m_bitNotRemove = bits; }
    int GetBitNotRemove() const { return m_bitNotRemove; }
    void SetShowResult(bool show) { m_showResult = show; }
    bool IsCheckShowResult() const { return m_showResult; }

    bool IsStepProcessing() const { return m_step > 0.0; }
    bool IsAngleProcessing() const { return m_angle > 0.0; }
    bool IsOverfallProcessing() const { return m_overfall > 0.0; }
    bool IsSensitiveRadiusProcessing() const { return m_radius > 0.0; }

    // The contour the collection along the contour follows.
    void SetGeometry(const AcGeCompositeCurve2d& geometry) { m_geometry = geometry; }
    const AcGeCompositeCurve2d& GetGeometry() const { return m_geometry; }
    // Point lists the caller carries with the task; nothing here reads them.
    void SetPlaces(const Places& places);
    const Places& GetPlaces() const { return m_places; }

private:
    double m_step = -1.0;
    double m_angle = -1.0;
    double m_overfall = -1.0;
    double m_radius = -1.0;
    // Read only when the radius is on, and whoever switches it on sets the bits too; none
    // is the harmless start.
    int m_bitNotRemove = 0;
    bool m_showResult = false;
    AcGeCompositeCurve2d m_geometry;
    Places m_places;
};

}  // namespace dtm
