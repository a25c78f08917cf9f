#pragma once
// The coordinate system of a plan drawing: where the site grid's origin lies in the drawing,
// how its axes run, the coordinates and prefixes its labels carry, the frame and step of the
// grid drawn in the plan, and the drawing scale 1:N. One metre of the site is 1000/N drawing
// units; coordinates, start numbers and the step are in metres, the frame in drawing units.

#include <utility>

#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector3d.h"

namespace wl {

// The largest scale denominator a plan is drawn at: past it a metre of the site is less
// than a hundredth of a drawing unit, and a drawing holding such a scale is damaged.
inline constexpr int kLargestScale = 100000;

// True for a denominator N the plan can be drawn at 1:N.
constexpr bool IsUsableScale(long long scale) { return scale > 0 && scale <= kLargestScale; }

class CCoordSystem {
public:
    // The options of the plan as they stand now; no grid (state 0).
    CCoordSystem();

    const AcGePoint2d& GetOrigin() const { return m_origin; }
    void SetOrigin(const AcGePoint2d& origin) { m_origin = origin; }
    int GetNumberStartX() const { return m_numberStartX; }
    void SetNumberStartX(int number) { m_numberStartX = number; }
    int GetNumberStartY() const { return m_numberStartY; }
    void SetNumberStartY(int number) { m_numberStartY = number; }
    const CString& GetPrefixX() const { return m_prefixX; }
    void SetPrefixX(const CString& prefix) { m_prefixX = prefix; }
    const CString& GetPrefixY() const { return m_prefixY; }
    void SetPrefixY(const CString& prefix) { m_prefixY = prefix; }
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }
    int GetStep() const { return m_step; }
    void SetStep(int step) { m_step = step; }
    int GetScale() const { return m_scale; }
    void SetScale(int scale) { m_scale = scale; }
    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { m_angle = angle; }
    const AcGeVector3d& GetAxisX() const { return m_axisX; }
    void SetAxisX(const AcGeVector3d& axis) { m_axisX = axis; }
    const AcGeVector3d& GetAxisY() const { return m_axisY; }
    void SetAxisY(const AcGeVector3d& axis) { m_axisY = axis; }
    // 0: no grid; 1: taken from an external reference; 2: laid out in this drawing.
    int IsDefined() const { return m_state; }
    void SetDefined(int state) { m_state = state; }

    // The axes become those of the current UCS.
    void SetAxesFromUcs();

    // The site coordinates of a point of the current UCS.
    AcGePoint2d DrawingToCoord(const AcGePoint2d& point) const;
    // The world point of site coordinates, the grid turned by the UCS rotation given.
    AcGePoint2d CoordToDrawing(const AcGePoint2d& coords, double rotation) const;
    // The two texts of a coordinate note at a point of the current UCS.
    void FormatNoteTexts(const AcGePoint2d& point, CString& x, CString& y) const;

private:
    AcGePoint2d m_origin;
    int m_numberStartX = 0;
    int m_numberStartY = 0;
    CString m_prefixX;
    CString m_prefixY;
    double m_width = 0.0;
    double m_height = 0.0;
    int m_step = 0;
    int m_scale = 0;
    double m_angle = 0.0;
    AcGeVector3d m_axisX;
    AcGeVector3d m_axisY;
    int m_state = 0;
};

namespace plan {
// The coordinate pair texts under a profile, with the prefixes of the options.
std::pair<CString, CString> FormatCoordinates(const AcGePoint2d& coords);
}  // namespace plan

}  // namespace wl
