#pragma once
// How a profile is revolved: whether an open profile is closed to the axis, and the draft and
// twist the modeler here cannot make (a non-zero one is refused by the revolve).

class AcDbRevolveOptions {
public:
    bool closeToAxis() const { return m_closeToAxis; }
    void setCloseToAxis(bool close) { m_closeToAxis = close; }
    double draftAngle() const { return m_draftAngle; }
    void setDraftAngle(double angle) { m_draftAngle = angle; }
    double twistAngle() const { return m_twistAngle; }
    void setTwistAngle(double angle) { m_twistAngle = angle; }

private:
    bool m_closeToAxis = false;
    double m_draftAngle = 0.0;
    double m_twistAngle = 0.0;
};
