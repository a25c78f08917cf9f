#pragma once
// Tolerances of the geometry library and the process-wide default.

namespace kest::geometry {

class CTol {
public:
    constexpr CTol() = default;

    double equalPoint() const { return m_equalPoint; }
    double equalVector() const { return m_equalVector; }
    double equalAngle() const { return m_equalAngle; }

    // Stored unchanged: callers may deliberately pass zero or negative values.
    void setEqualPoint(double value) { m_equalPoint = value; }
    void setEqualVector(double value) { m_equalVector = value; }
    void setEqualAngle(double value) { m_equalAngle = value; }

private:
    double m_equalPoint = 1e-9;
    double m_equalVector = 1e-9;
    double m_equalAngle = 1e-6;
};

struct CContext {
    // Used wherever a caller passes no tolerance. One object for the whole process,
    // unsynchronised: write it only while no geometry work runs.
    static CTol gTol;
};

}  // namespace kest::geometry
