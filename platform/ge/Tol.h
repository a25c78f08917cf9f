#pragma once
// Tolerances of geometric comparisons: how close two points or two vectors must be to
// count as equal.

class AcGeTol {
public:
    AcGeTol() = default;

    double equalPoint() const { return m_equalPoint; }
    double equalVector() const { return m_equalVector; }
    void setEqualPoint(double value) { m_equalPoint = value; }
    void setEqualVector(double value) { m_equalVector = value; }

private:
    double m_equalPoint = 1.e-10;
    double m_equalVector = 1.e-10;
};

struct AcGeContext {
    // The tolerance every comparison uses unless it is given one.
    static AcGeTol gTol;
};
